#pragma once

// Direct SQLite access, to build files the store meets and to inspect what it left.

#include <sqlite3.h>

#include <filesystem>
#include <string>

class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file) {
        sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    }
    ~RawDatabase() { sqlite3_close_v2(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    int Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

    // The first column of the first row, or the error message.
    std::string Text(const char* sql) {
        std::string result;
        auto first = [](void* out, int, char** values, char**) {
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "NULL";
            return 1;
        };
        if (const int code = sqlite3_exec(db_, sql, first, &result, nullptr);
            code != SQLITE_OK && code != SQLITE_ABORT) {
            return sqlite3_errmsg(db_);
        }
        return result;
    }

private:
    sqlite3* db_ = nullptr;
};
