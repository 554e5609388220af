// The store's writes against a power cut: its own thread syncs them soon after they return,
// taking along those that come in while it syncs, and a flush waits for that.

#include "log_capture.h"
#include "raw_database.h"
#include "support/settings_fixture.h"

#include "platform/settings/log_syncer.h"

#include <atomic>
#include <cerrno>

#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWrites = 200;
// A limit and not a delay: WhenDurable returns as soon as the writes are durable.
constexpr auto kPatience = std::chrono::seconds(10); // only a failing test waits this long

using SettingsSync = SettingsFixture;

// Polls each millisecond without asking for a flush, so only the store's own thread can bring
// durable up to committed. On a timeout it returns the last counts, and the caller's checks fail
// on them.
engine::SyncCounts WhenDurable(engine::Settings& settings) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    engine::SyncCounts counts = settings.syncCounts();
    while (counts.durable < counts.committed && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        counts = settings.syncCounts();
    }
    return counts;
}

TEST_F(SettingsSync, EveryWriteIsSyncedWithoutAFlush) {
    for (int i = 0; i < kWrites; ++i) {
        Store().SetInt("counter", i);
    }
    const engine::SyncCounts counts = WhenDurable(Store());
    EXPECT_EQ(counts.committed, static_cast<uint64_t>(kWrites));
    EXPECT_EQ(counts.durable, counts.committed);
    EXPECT_GE(counts.syncs, 1u);
    // Writes that come in together may share a sync, so 200 writes take anywhere from 1 to 200.
    EXPECT_LE(counts.syncs, counts.committed);
}

TEST_F(SettingsSync, AFlushReturnsWithEveryWriteDurable) {
    for (int i = 0; i < kWrites; ++i) {
        Store().SetInt("counter", i);
        // Blobs grow from empty to 199 bytes, and each pass makes two commits, 400 in all.
        Store().SetBlob("recording", std::vector<uint8_t>(static_cast<size_t>(i), 7));
    }
    Store().Flush();
    const engine::SyncCounts counts = Store().syncCounts();
    EXPECT_EQ(counts.committed, 2u * kWrites);
    EXPECT_EQ(counts.durable, counts.committed);
    // Reopening first makes this and the next line read from the file and not from the store that
    // wrote it.
    EXPECT_EQ(Reopen().GetInt("counter"), kWrites - 1);
    EXPECT_EQ(Store().GetBlob("recording")->size(), static_cast<size_t>(kWrites - 1));
}

TEST_F(SettingsSync, ASyncTheDiskRefusesIsNeverCountedDurableNorTriedAgain) {
    // Stays open for the whole test, since SQLite removes the log when the last connection to a
    // database closes.
    RawDatabase raw(StoreFile());
    ASSERT_EQ(raw.Exec("PRAGMA journal_mode = WAL; CREATE TABLE t (v); INSERT INTO t VALUES (1);"),
              SQLITE_OK);
    const ErrorLog errors;
    // Atomic because the syncer's thread counts while the test reads, and declared before the
    // syncer so that it outlives it.
    std::atomic<int> tries = 0;
    const auto syncer = engine::LogSyncer::Start(StoreFile(), [&tries](int) {
        ++tries;
        errno = EIO;
        return -1;
    });
    ASSERT_NE(syncer, nullptr);
    syncer->Committed(1);
    EXPECT_FALSE(syncer->Flush());
    syncer->Committed(1);
    EXPECT_FALSE(syncer->Flush()) << "a flush after the failure does not wait for ever";
    const engine::SyncCounts counts = syncer->counts();
    // Commits are still counted after the failure, while durable stays at 0 and the error is
    // logged once for both flushes.
    EXPECT_EQ(counts.committed, 2u);
    EXPECT_EQ(counts.durable, 0u);
    EXPECT_EQ(counts.failed, 1u);
    EXPECT_EQ(tries.load(), 1) << "a second try after a disk error may claim dropped data";
    EXPECT_TRUE(syncer->failed());
    ASSERT_EQ(errors.Lines().size(), 1u);
    EXPECT_NE(errors.Lines()[0].find("Could not sync the settings store's log"), std::string::npos);
}

} // namespace
