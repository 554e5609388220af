/*
 * Tests what the store does with a file it cannot use: damaged content, a foreign table layout, a
 * path that cannot be opened, or a lock held by another connection. The damage cases each build a
 * file first, then let the first Store() call meet it. They expect the old file under a "broken"
 * name with its bytes unchanged, one error line, and a fresh store that works. A database that
 * merely lacks the settings table is kept and used in place, and open or write failures are logged
 * without moving anything.
 */
#include "file_bytes.h"
#include "log_capture.h"
#include "raw_database.h"
#include "support/settings_fixture.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Large enough values that the store spans many pages, so a cut loses real data.
constexpr int kFillKeys = 16;
// 16 values of 3000 bytes make 48000 bytes, close to twelve pages of 4096.
constexpr size_t kFillBytes = 3000;
// An SQLite file begins with a 100-byte header, so cutting to this size leaves no table content.
constexpr uintmax_t kHeaderBytes = 100;
constexpr uintmax_t kPageBytes = 4096;

// The store is a local, so it is destroyed on return, before the caller cuts or overwrites the
// file.
void MakeFilledStore(const fs::path& file) {
    engine::Settings settings(file);
    for (int i = 0; i < kFillKeys; ++i) {
        settings.SetString("key" + std::to_string(i), std::string(kFillBytes, 'v'));
    }
}

struct Damage {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing.
    void (*make)(const fs::path& file);
};

void PrintTo(const Damage& damage, std::ostream* out) {
    *out << damage.name;
}

const Damage kDamages[] = {
    {"Garbage",
     [](const fs::path& file) { WriteBytes(file, std::string(5000, '\x5a') + "not a store"); }},
    {"CutInHalf",
     [](const fs::path& file) {
         MakeFilledStore(file);
         fs::resize_file(file, fs::file_size(file) / 2);
     }},
    {"OnlyTheHeaderLeft",
     [](const fs::path& file) {
         MakeFilledStore(file);
         fs::resize_file(file, kHeaderBytes);
     }},
    // Opens and reads fine until the game reaches the lost page.
    {"PageScribbledOver",
     [](const fs::path& file) {
         MakeFilledStore(file);
         // Opening for both input and output keeps the rest of the file; an output-only stream
         // would truncate it.
         std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
         // Dividing and multiplying again rounds the middle down to a page start: 53248 bytes give
         // 26624, then page 6, then offset 24576. Exactly one page is lost.
         out.seekp(static_cast<std::streamoff>(fs::file_size(file) / 2 / kPageBytes * kPageBytes));
         out << std::string(kPageBytes, '\x5a');
     }},
    {"TableOfAnotherShape",
     [](const fs::path& file) {
         // The temporary connection closes at the end of the statement, before the test reads the
         // file's bytes.
         RawDatabase(file).Exec("CREATE TABLE settings (name TEXT, data BLOB)");
     }},
    // Our columns without the key: every write would be a new row, every read the old one.
    {"TableWithoutItsKey",
     [](const fs::path& file) {
         RawDatabase(file).Exec("CREATE TABLE settings (key TEXT, kind INTEGER NOT NULL, value);"
                                "INSERT INTO settings VALUES ('key0', 1, 5)");
     }},
    {"KindsTheStoreNeverWrites",
     [](const fs::path& file) {
         RawDatabase(file).Exec(
             "CREATE TABLE settings (key TEXT PRIMARY KEY, kind INTEGER NOT NULL, value);"
             "INSERT INTO settings VALUES ('key0', 9, 'x')");
     }},
};

class MovedAsideStore : public SettingsFixture {
protected:
    // The moved-aside store files, without their -wal and -shm companions.
    std::vector<fs::path> BrokenStores() const {
        // The whole name must match, so "settings.db.broken-20240102-030405" and the same with
        // "-1" count, while one ending in "-wal" does not.
        static const std::regex name(R"(settings\.db\.broken-\d{8}-\d{6}(-\d+)?)");
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(Directory())) {
            if (std::regex_match(entry.path().filename().string(), name)) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    std::string MovedAsideLine(const fs::path& broken) const {
        return "The settings store " + StoreFile().string() +
               " was damaged; it was moved aside to " + broken.string() +
               " and a fresh one was started.";
    }
};

class DamagedStore : public MovedAsideStore, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStore, IsMovedAsideWhole) {
    GetParam().make(StoreFile());
    // Read before the first Store() call, which is what opens the file and may move it.
    const std::string original = ReadBytes(StoreFile());
    const ErrorLog log;

    Store().SetInt("after", 1);

    const std::vector<fs::path> broken = BrokenStores();
    ASSERT_EQ(broken.size(), 1u);
    // Compared inside EXPECT_TRUE so that a mismatch does not print thousands of raw bytes.
    EXPECT_TRUE(ReadBytes(broken[0]) == original) << "the moved file differs from the damaged one";
    EXPECT_EQ(log.Lines(), std::vector<std::string>{MovedAsideLine(broken[0])});
    // Several of the damaged files held key0, so its absence shows that the new store starts
    // without the old rows.
    EXPECT_FALSE(Store().HasKey("key0"));
    EXPECT_EQ(Reopen().GetInt("after"), 1);
    EXPECT_EQ(log.Lines().size(), 1u) << "the fresh store must open cleanly";
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStore, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovedAsideStore, TakesItsLogFilesAlong) {
    WriteBytes(StoreFile(), "garbage");
    // The companions must follow the main file: left behind, they would sit beside a fresh
    // database they do not belong to.
    for (const char* side : {"-wal", "-shm"}) {
        WriteBytes(StoreFile().string() + side, std::string("old ") + side);
    }
    // Opening alone is enough to move the files; no read or write is needed.
    Store();
    const std::vector<fs::path> broken = BrokenStores();
    ASSERT_EQ(broken.size(), 1u);
    for (const char* side : {"-wal", "-shm"}) {
        EXPECT_EQ(ReadBytes(broken[0].string() + side), std::string("old ") + side);
    }
}

TEST_F(MovedAsideStore, DamagedAgainKeepsBothCopies) {
    WriteBytes(StoreFile(), "first");
    Store();
    // Closing lets the next Store() call open the file anew and meet the second damage.
    Close();
    WriteBytes(StoreFile(), "second");
    Store().SetInt("after", 1);

    const std::vector<fs::path> broken = BrokenStores();
    ASSERT_EQ(broken.size(), 2u);
    std::vector<std::string> contents = {ReadBytes(broken[0]), ReadBytes(broken[1])};
    // Directory iteration has no fixed order, so the contents are sorted before the comparison.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(Store().GetInt("after"), 1);
}

TEST_F(MovedAsideStore, DatabaseWithoutOurTableIsAdopted) {
    RawDatabase(StoreFile()).Exec("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')");
    const ErrorLog log;
    Store().SetInt("key", 3);
    EXPECT_EQ(Reopen().GetInt("key"), 3);
    Close();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(BrokenStores().empty());
    EXPECT_EQ(RawDatabase(StoreFile()).Text("SELECT text FROM notes"), "x");
}

using UnusableStore = SettingsFixture;

TEST_F(UnusableStore, StoreThatCannotOpenStillServesTheRun) {
    // The parent folder does not exist, so SQLite cannot create the file; the value set below can
    // then only come from memory.
    const fs::path file = Directory() / "missing" / "settings.db";
    const ErrorLog log;
    engine::Settings settings(file);
    settings.SetInt("key", 5);
    EXPECT_EQ(settings.GetInt("key"), 5);
    EXPECT_EQ(settings.File(), file);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("Could not open the settings store " + file.string()))
        << log.Lines()[0];
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

TEST_F(UnusableStore, FailedWriteIsLoggedAndLeavesTheOldValue) {
    Store().SetInt("key", 1);
    RawDatabase other(StoreFile());
    // With this lock held by another connection, the store can read its own state but cannot
    // commit a write.
    ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
    const ErrorLog log;

    Store().SetInt("key", 2);

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Lines()[0].starts_with("Could not save the setting \"key\"")) << log.Lines()[0];
    other.Exec("ROLLBACK");
    // The failed 2 must not linger in memory, or the running game would see a value the file does
    // not hold.
    EXPECT_EQ(Store().GetInt("key"), 1);
    // The same store object must be able to write again once the lock is gone.
    Store().SetInt("key", 3);
    EXPECT_EQ(Reopen().GetInt("key"), 3);
}

} // namespace
