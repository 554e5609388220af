#pragma once

// Draws a sprite at its object's transform, tinted by `color`. Higher sorting orders are
// drawn on top; a disabled renderer draws nothing.

#include "platform/render/color.h"
#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

#include <memory>

namespace engine {

class SpriteRenderer : public Drawable {
public:
    SpriteRenderer() : Drawable(DrawKind::Sprite) {}

    std::shared_ptr<const Sprite> sprite;
    Color color{};
    bool flipX = false;
    // Drawn this many times as wide about the object's origin, mirrored when negative, with the
    // transform left alone: a drawing turning on its edge. One cached picture serves every width.
    float width = 1;
};

} // namespace engine
