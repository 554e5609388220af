#pragma once

// A UI object's rectangle, anchored to its parent's: anchors are fractions of the parent
// rectangle (0, 0 bottom left; 1, 1 top right), the pivot a fraction of this one. With both
// anchors at one point the size is `sizeDelta`; with anchors apart the rectangle stretches
// and `sizeDelta` is added to the anchored span. Units are the canvas's reference pixels.

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace engine {

struct UiRect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
};

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // This rectangle inside `parent`, before the object's local scale.
    UiRect RectIn(const UiRect& parent) const;
};

} // namespace engine
