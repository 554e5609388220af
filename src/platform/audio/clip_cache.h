#pragma once

// Samples made in an earlier run, kept in one file by the hash of the recipe that made them,
// so a later run reads them instead of making them again. The file ends in a checksum of all
// it holds: one cut short, changed or of another format is not trusted.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine {

using ClipCache = std::unordered_map<uint64_t, std::vector<int16_t>>;

// Empty when there is no file; none when the file is damaged.
std::optional<ClipCache> ReadClipCache(const std::filesystem::path& file);
// Written beside the file, then moved over it, so a reader never finds half of it.
bool WriteClipCache(const std::filesystem::path& file, const ClipCache& cache);

} // namespace engine
