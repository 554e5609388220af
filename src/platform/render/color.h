#pragma once

#include <cstdint>

namespace engine {

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;
    bool operator==(const Color&) const = default;
};

} // namespace engine
