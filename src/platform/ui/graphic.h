#pragma once

// What UI pictures share: a colour, and whether a pointer landing on them stops there
// (a raycast target) rather than going to what lies below.

#include "platform/core/component.h"
#include "platform/render/color.h"

namespace engine {

class Graphic : public Component {
public:
    Color color{};
    bool raycastTarget = true;
};

} // namespace engine
