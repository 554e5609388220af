// The store against its disk: a file deleted or replaced while the store is open, and a disk
// that fills up.

#include "file_bytes.h"
#include "log_capture.h"
#include "support/settings_fixture.h"
#include "support/small_disk.h"

#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using testing_support::SmallDisk;

void RemoveStore(const fs::path& file) {
    for (const char* side : {"", "-wal", "-shm"}) {
        fs::remove(file.string() + side);
    }
}

struct Loss {
    const char* name;
    bool replaced; // another file stands at the store's name
    bool writeAfter;
};

void PrintTo(const Loss& loss, std::ostream* out) {
    *out << loss.name;
}

const Loss kLosses[] = {
    {"DeletedThenWritten", false, true},
    {"DeletedThenClosed", false, false},
    {"ReplacedThenWritten", true, true},
};

class LostStore : public SettingsFixture, public ::testing::WithParamInterface<Loss> {};

// Every value of the run is written again, those from before the loss included; a file put
// in the store's place is kept beside it, as a damaged store is.
TEST_P(LostStore, IsWrittenAgainWithEveryValueOfTheRun) {
    Store().SetInt("before", 1);
    Store().SetString("list", "0,1");
    RemoveStore(StoreFile());
    if (GetParam().replaced) {
        WriteBytes(StoreFile(), "someone else's file");
    }
    const ErrorLog log;
    if (GetParam().writeAfter) {
        Store().SetInt("after", 2);
        // The fresh store's writes are still synced on the store's own thread.
        Store().SetInt("again", 3);
        Store().Flush();
        EXPECT_GE(Store().syncCounts().durable, 1u);
    }
    Close();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], "The settings store " + StoreFile().string() +
                                  " was removed while in use; a fresh one was written with the "
                                  "settings of this run.");
    EXPECT_EQ(Store().GetInt("before"), 1);
    EXPECT_EQ(Store().GetString("list"), "0,1");
    EXPECT_EQ(Store().GetInt("after"), GetParam().writeAfter ? 2 : 0);
    int keptAside = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(Directory())) {
        keptAside += entry.path().filename().string().starts_with("settings.db.broken-") &&
                             ReadBytes(entry.path()) == "someone else's file"
                         ? 1
                         : 0;
    }
    EXPECT_EQ(keptAside, GetParam().replaced ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, LostStore, ::testing::ValuesIn(kLosses),
                         [](const auto& info) { return std::string(info.param.name); });

class FullDisk : public SettingsFixture {
protected:
    static constexpr size_t kDiskBytes = 256 * 1024;
    SmallDisk disk_{Directory() / "disk", kDiskBytes};
};

// With not a byte free, a write still succeeds: the log's pages go into the store, which
// gives the log's room back to the disk.
TEST_F(FullDisk, AWriteFoldsTheLogIntoTheStoreAndSucceeds) {
    VELMORA_NEED_SMALL_DISK(disk_);
    const fs::path file = disk_.folder() / "settings.db";
    engine::Settings settings(file);
    constexpr int kWritesIntoTheLog = 5;
    for (int i = 0; i < kWritesIntoTheLog; ++i) {
        settings.SetInt("counter", i);
    }
    disk_.FillUntilFree(0);
    const ErrorLog log;
    settings.SetInt("counter", kWritesIntoTheLog);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
    EXPECT_EQ(settings.GetInt("counter"), kWritesIntoTheLog);
}

} // namespace
