#pragma once

// Draws its material's main texture on a rectangle of `size` centred on its object, with the
// material's tiling and offset: a scrolling texture is this component plus a component that
// moves the offset.

#include "platform/render/drawable.h"
#include "platform/render/material.h"

#include <memory>

namespace engine {

class QuadRenderer : public Drawable {
public:
    QuadRenderer() : Drawable(DrawKind::Quad) {}

    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec2 size{1, 1};
};

} // namespace engine
