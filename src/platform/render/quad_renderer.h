#pragma once

// Draws its material's main texture on a rectangle of `size` centred on its object, with the
// material's tiling and offset: a scrolling texture is this component plus a component that
// moves the offset.

#include "platform/core/component.h"
#include "platform/render/material.h"

#include <memory>

namespace engine {

class QuadRenderer : public Component {
public:
    std::shared_ptr<Material> material = std::make_shared<Material>();
    Vec2 size{1, 1};
    int sortingOrder = 0;
    int minimumQuality = 0; // drawn only from this quality level on (platform/render/quality.h)
};

} // namespace engine
