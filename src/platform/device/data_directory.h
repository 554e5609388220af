#pragma once

#include <filesystem>

namespace engine {

// The app's persistent data directory: $VELMORA_DATA_DIR when set, else
// $XDG_DATA_HOME/velmora-racing, else ~/.local/share/velmora-racing. Created when missing.
std::filesystem::path PersistentDataDirectory();

} // namespace engine
