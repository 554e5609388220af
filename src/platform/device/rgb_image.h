#pragma once

// A picture as 24-bit RGB, rows from the top: what screen captures and PNG files hold.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels; // width * height * 3

    const uint8_t* At(int x, int y) const {
        return &pixels[(static_cast<size_t>(y) * width + x) * 3];
    }
};

} // namespace engine
