#pragma once

// PNG files through libpng: screen captures out, and back in for checking them.

#include "platform/device/rgb_image.h"

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// False, with the reason in `error`, when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const RgbImage& image, std::string& error);
std::optional<RgbImage> ReadPng(const std::filesystem::path& path);

} // namespace engine
