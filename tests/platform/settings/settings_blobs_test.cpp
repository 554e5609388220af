/*
 * Tests the byte strings of the settings store: exact round trips, separation from settings of the
 * same key, deletion, and a write that fails. Values go in through Store(), and Reopen() then
 * makes the reads come from the file instead of the running store. A second SQLite connection
 * counts rows or holds a lock that makes a write fail.
 */
#include "log_capture.h"
#include "raw_database.h"
#include "support/settings_fixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace {

using SettingsBlobs = SettingsFixture;
using Bytes = std::vector<uint8_t>;

// Every byte value, a zero byte first, and more than a page of them.
Bytes Pattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // 7 and 256 share no factor, so 256 steps pass through all byte values before repeating; i
        // = 37 gives 259, stored as 3.
        bytes[i] = static_cast<uint8_t>(i * 7);
    }
    return bytes;
}

TEST_F(SettingsBlobs, ByteStringsComeBackExactlyAfterAReopen) {
    const struct {
        const char* key;
        Bytes bytes;
    } cases[] = {{"empty", {}}, {"one zero", {0}}, {"pages", Pattern(70000)}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Store().SetBlob(c.key, c.bytes)) << c.key;
    }
    Reopen();
    for (const auto& c : cases) {
        EXPECT_EQ(Store().GetBlob(c.key), std::optional<Bytes>(c.bytes)) << c.key;
    }
    EXPECT_EQ(Store().GetBlob("absent"), std::nullopt);
}

// A byte string and a setting of the same key live side by side.
TEST_F(SettingsBlobs, AreKeptApartFromTheSettings) {
    Store().SetInt("key", 4);
    Store().SetBlob("key", Bytes{1, 2});
    EXPECT_EQ(Store().GetInt("key"), 4);
    Store().DeleteBlob("key");
    EXPECT_EQ(Store().GetBlob("key"), std::nullopt);
    EXPECT_EQ(Store().GetInt("key"), 4);
    Store().SetBlob("key", Bytes{3});
    Store().SetBlob("key", Bytes{5, 6});
    // The second write to the key replaces the first, and the row count below shows that no stale
    // row stays behind.
    EXPECT_EQ(Reopen().GetBlob("key"), (Bytes{5, 6}));
    EXPECT_EQ(RawDatabase(StoreFile()).Text("SELECT count(*) FROM blobs"), "1");
}

TEST_F(SettingsBlobs, DeleteAllErasesThemWithTheSettings) {
    Store().SetInt("setting", 1);
    Store().SetBlob("bytes", Bytes{1});
    Store().DeleteAll();
    EXPECT_FALSE(Reopen().HasKey("setting"));
    EXPECT_EQ(Store().GetBlob("bytes"), std::nullopt);
}

TEST_F(SettingsBlobs, AFailedWriteIsLoggedAndKeepsTheOldValue) {
    Store().SetBlob("run", Bytes{1});
    RawDatabase other(StoreFile());
    // The exclusive transaction holds the lock the store needs, so its next write cannot go
    // through until the rollback.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    const ErrorLog log;

    EXPECT_FALSE(Store().SetBlob("run", Bytes{2}));

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("Could not save the value \"run\"")) << log.Lines()[0];
    other.Exec("ROLLBACK");
    // Reopening shows that the file, too, still holds the old bytes.
    EXPECT_EQ(Reopen().GetBlob("run"), (Bytes{1}));
}

} // namespace
