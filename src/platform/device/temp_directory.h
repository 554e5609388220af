#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

// A new, empty directory of its own under the system's temporary folder, named from `prefix`;
// an empty path, with the reason in `error`, when none can be made.
std::filesystem::path MakeTempDirectory(std::string_view prefix, std::error_code& error);
std::filesystem::path MakeTempDirectory(std::string_view prefix);

} // namespace engine
