#pragma once

// Whole copies of a store between SQLite connections, and the read-only way into a file that
// cannot be written.

#include "platform/settings/sqlite_handles.h"

#include <filesystem>

namespace engine {

// Copies every page of `from` over `to`; false when SQLite could not finish.
bool CopyDatabase(sqlite3* from, sqlite3* to);

// A connection that only reads `file`, or none. SQLite needs the -shm beside a store in WAL
// mode even to read it; on a read-only disk with no -wal left behind, there is nothing that
// file could add, so the store is read as it lies.
Connection OpenForReading(const std::filesystem::path& file);

// A fresh in-memory database.
Connection OpenInMemory();

} // namespace engine
