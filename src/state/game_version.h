#pragma once

// The game's version as the build names it (the project version in CMakeLists.txt).

#include <string_view>

namespace game_version {

inline constexpr std::string_view kVersion = VELMORA_VERSION;

} // namespace game_version
