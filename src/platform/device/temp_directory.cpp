#include "platform/device/temp_directory.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace engine {

std::filesystem::path MakeTempDirectory(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return {};
    }
    std::string pattern = (base / prefix).string() + "-XXXXXX";
    return mkdtemp(pattern.data()) != nullptr ? std::filesystem::path(pattern)
                                              : std::filesystem::path();
}

} // namespace engine
