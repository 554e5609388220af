#pragma once

// A picture made by code (sky gradients, cloud bands, ground patterns): RGBA pixels, row by
// row from the top. Changing the pixels bumps `version`, so the renderer uploads them again.

#include "platform/render/color.h"

#include <string>
#include <vector>

namespace engine {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;
    int version = 0;

    Texture(std::string textureName, int w, int h)
        : name(std::move(textureName)), width(w), height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h)) {}
    Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
};

} // namespace engine
