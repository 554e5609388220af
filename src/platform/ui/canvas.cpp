#include "platform/ui/canvas.h"

#include <cmath>

namespace engine {

float Canvas::ScaleFor(Vec2 screen) const {
    if (screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    // Blending in log space keeps the result between the two scales for any aspect.
    const float byWidth = std::log(screen.x / referenceResolution.x);
    const float byHeight = std::log(screen.y / referenceResolution.y);
    return std::exp(byWidth + (byHeight - byWidth) * matchWidthOrHeight);
}

} // namespace engine
