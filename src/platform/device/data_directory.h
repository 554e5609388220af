#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Where a game keeps what it saves.
struct DataDirectoryDef {
    // An environment variable that names the whole directory when set; empty: none.
    std::string variable;
    // The game's own folder under $XDG_DATA_HOME or ~/.local/share.
    std::string folder;
};

// The def's variable when set, else $XDG_DATA_HOME/<folder>, else ~/.local/share/<folder>.
// Created when missing.
std::filesystem::path PersistentDataDirectory(const DataDirectoryDef& def);

// The directory the def's variable names, when it is set; an empty value counts as unset.
std::optional<std::filesystem::path> DataDirectoryOverride(const DataDirectoryDef& def);

} // namespace engine
