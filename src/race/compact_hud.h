#pragma once

// The race screen's top row fits a screen of 4:3 or wider only: on a 4:3 screen and on
// narrower ones the objects listed here take their compact rectangles, elsewhere their usual
// ones. Follows the screen as it changes (a window resized, a phone folded).

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"
#include "platform/ui/rect_transform.h"

#include <vector>

class CompactHud : public engine::Component {
public:
    static constexpr float kCompactUpToAspect = 4.0f / 3.0f;

    struct Spot {
        engine::Vec2 position;
        engine::Vec2 size;
    };
    struct Entry {
        engine::Ref<engine::RectTransform> rect;
        Spot usual;
        Spot compact;
    };
    std::vector<Entry> entries;

    // Takes the rectangle's current place as its usual one.
    void Add(engine::RectTransform& rect, Spot compact);
    bool compact() const { return compact_; }

protected:
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();

    bool compact_ = false;
    bool applied_ = false;
};
