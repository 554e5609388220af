#include "platform/ui/sdl/text_fit.h"

#include "platform/ui/text.h"
#include "platform/ui/ui_layout.h"

#include <algorithm>
#include <cmath>

namespace engine {

int TextPixels(const Text& text, const UiElement& e, float textScale,
               const std::function<Vec2(int pixels)>& measure) {
    const int plain = static_cast<int>(std::lround(text.fontSize * e.scale));
    if (textScale <= 1) {
        return plain;
    }
    const Vec2 box = e.rect.Size();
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
