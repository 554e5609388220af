#pragma once

// A store file in a directory of its own for the life of one fuzzing process.

#include "platform/device/temp_directory.h"

#include <filesystem>

namespace fuzz {

inline const std::filesystem::path& TempDirectory() {
    static const std::filesystem::path directory = [] {
        const std::filesystem::path made = engine::MakeTempDirectory("velmora-fuzz");
        return made.empty() ? std::filesystem::temp_directory_path() : made;
    }();
    return directory;
}

// Empties the directory, so each input starts from nothing (moved-aside files included).
inline std::filesystem::path FreshStoreFile() {
    for (const auto& entry : std::filesystem::directory_iterator(TempDirectory())) {
        std::filesystem::remove_all(entry.path());
    }
    return TempDirectory() / "settings.db";
}

} // namespace fuzz
