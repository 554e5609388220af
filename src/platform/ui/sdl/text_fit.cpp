#include "platform/ui/sdl/text_fit.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kEndRoom = 0.25f; // of the box's height

} // namespace

int TextPixels(const Text& text, const UiElement& e, float textScale,
               const std::function<Vec2(int pixels)>& measure) {
    const int plain = static_cast<int>(std::lround(text.fontSize * e.scale));
    if (textScale <= 1) {
        return plain;
    }
    // A little room at the ends, so a grown label does not touch a rounded box's edges.
    const Vec2 size = e.rect.Size();
    const Vec2 box{size.x > 0 ? std::max(1.0f, size.x - kEndRoom * size.y) : 0, size.y};
    int pixels = static_cast<int>(std::lround(static_cast<float>(plain) * textScale));
    if (box.y > 0) {
        pixels = std::min(pixels, static_cast<int>(box.y));
    }
    const auto fits = [&](int p) { return box.x <= 0 || measure(p).x <= box.x; };
    if (pixels > plain && !fits(pixels)) {
        // Widths grow with the size: start from the share that fits and step down to it.
        const float share = box.x / measure(pixels).x;
        pixels = std::max(plain, static_cast<int>(static_cast<float>(pixels) * share));
        while (pixels > plain && !fits(pixels)) {
            --pixels;
        }
    }
    return std::max(plain, pixels);
}

} // namespace engine
