/*
 * Opens SQLite connections and copies whole databases between them through the backup API. Both
 * read-only attempts go through Open, which probes the file with a query and returns an empty
 * Connection on failure, so callers test the Connection and see no error code.
 */
#include "platform/settings/store_copy.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kReadFlags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;

// A path inside a "file:" URI, with the characters URIs give a meaning escaped.
std::string Uri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        // '%' is escaped too, or SQLite would decode it as an escape of its own: "a#b" becomes
        // "a%23b". The unsigned char keeps c >> 4 within 0..15 for bytes above 0x7f.
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            constexpr char kHex[] = "0123456789ABCDEF";
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 0xf];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + query;
}

Connection Open(const std::string& uri) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(uri.c_str(), &raw, kReadFlags, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the code
    // is checked.
    Connection db(raw);
    // Opening is lazy: the first read tells whether the file can be read at all.
    if (code != SQLITE_OK || sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr,
                                          nullptr, nullptr) != SQLITE_OK) {
        db.reset();
    }
    return db;
}

bool HasLog(const fs::path& file) {
    std::error_code error;
    fs::path wal = file;
    wal += "-wal";
    return fs::exists(wal, error) && fs::file_size(wal, error) > 0;
}

} // namespace

bool CopyDatabase(sqlite3* from, sqlite3* to) {
    sqlite3_backup* copy = sqlite3_backup_init(to, "main", from, "main");
    if (copy == nullptr) {
        return false;
    }
    const int stepped = sqlite3_backup_step(copy, -1);
    // Finish runs first because it must release the backup even after a failed step. It can return
    // SQLITE_OK after a busy step, hence the separate test for SQLITE_DONE.
    return sqlite3_backup_finish(copy) == SQLITE_OK && stepped == SQLITE_DONE;
}

Connection OpenForReading(const fs::path& file) {
    Connection db = Open(Uri(file, "?mode=ro"));
    // An immutable open ignores the -wal, so it would silently miss commits still waiting there.
    if (!db && !HasLog(file)) {
        db = Open(Uri(file, "?immutable=1"));
    }
    return db;
}

Connection OpenInMemory() {
    sqlite3* raw = nullptr;
    sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    return Connection(raw);
}

} // namespace engine
