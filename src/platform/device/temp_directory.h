#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A new, empty directory of its own under the system's temporary folder, named from `prefix`;
// an empty path when none can be made.
std::filesystem::path MakeTempDirectory(std::string_view prefix);

} // namespace engine
