/*
 * Makes a uniquely named directory in the system's temporary folder.
 */
#include "platform/device/temp_directory.h"

#include <stdlib.h>

#include <cerrno>
#include <string>

namespace engine {

std::filesystem::path MakeTempDirectory(std::string_view prefix, std::error_code& error) {
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string pattern = (base / prefix).string() + "-XXXXXX";
    // mkdtemp replaces the six X characters in place, so the pattern holds the real name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        error.assign(errno, std::generic_category());
        return {};
    }
    return pattern;
}

// For callers who need no reason: an empty path alone tells of failure.
std::filesystem::path MakeTempDirectory(std::string_view prefix) {
    std::error_code ignored;
    return MakeTempDirectory(prefix, ignored);
}

} // namespace engine
