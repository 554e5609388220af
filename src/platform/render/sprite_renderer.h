#pragma once

// Draws a sprite at its object's transform, tinted by `color`. Higher sorting orders are
// drawn on top; a disabled renderer draws nothing.

#include "platform/core/component.h"
#include "platform/render/color.h"
#include "platform/render/sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> sprite;
    Color color{};
    int sortingOrder = 0;
    int minimumQuality = 0; // drawn only from this quality level on (platform/render/quality.h)
    bool flipX = false;
};

} // namespace engine
