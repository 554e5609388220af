#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// False for a file SQLite would not take for a database at all. Checked before SQLite opens
// it, because SQLite rewrites a -wal and -shm it cannot make sense of.
bool LooksLikeDatabase(const std::filesystem::path& file);

// Renames a damaged store, and its -wal and -shm files when present, to
// "<file>.broken-YYYYMMDD-HHMMSS" (with "-2", "-3", ... when that name is taken), so the
// player's data is kept for whoever wants to look at it. Returns the new name, or an empty
// path with `error` set.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

// Removes the -wal and -shm files of a store whose file is gone.
void RemoveSideFiles(const std::filesystem::path& file);

} // namespace engine
