/*
 * Builds capture names from a local time and finds a free path by trying numbered names in turn.
 */
#include "utilities/capture_name.h"

#include <system_error>

namespace {

// std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024.
constexpr int kFirstYear = 1900;

std::filesystem::path PngIn(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".png");
}

} // namespace

std::string FileNameByDate(const std::tm& local) {
    return std::to_string(local.tm_year + kFirstYear) + std::to_string(local.tm_mon + 1) +
           std::to_string(local.tm_mday) + "_" + std::to_string(local.tm_hour) +
           std::to_string(local.tm_min) + std::to_string(local.tm_sec);
}

std::filesystem::path FreshCapturePath(const std::filesystem::path& folder,
                                       const std::string& pictureName) {
    std::filesystem::path path = PngIn(folder, pictureName);
    std::error_code ignored;
    // If the check itself fails, exists returns false and the current name is used.
    for (int n = 2; std::filesystem::exists(path, ignored); ++n) {
        path = PngIn(folder, pictureName + "-" + std::to_string(n));
    }
    return path;
}
