#pragma once

// The root of a UI tree. Its layout is made for a 1280×720 reference screen and scaled to the
// real one: `matchWidthOrHeight` 1 follows the height (a wider phone gets a wider canvas, the
// controls keep their size), 0 the width, values between blend the two.

#include "platform/core/component.h"
#include "platform/core/live_list.h"
#include "platform/core/vec.h"

#include <vector>

namespace engine {

class Canvas : public Component {
public:
    static constexpr Vec2 kReferenceResolution{1280, 720};

    Vec2 referenceResolution = kReferenceResolution;
    float matchWidthOrHeight = 1;
    int sortingOrder = 0;
    // Whether the keys and pads of a focus navigator may step onto its controls; a strip that
    // lies over every screen (a banner) stays out of their way, so Enter never opens it.
    bool keyNavigation = true;

    // Screen pixels per canvas unit.
    float ScaleFor(Vec2 screenPixels) const;

    // What the layout starts from.
    static const std::vector<Canvas*>& Live() { return LiveList<Canvas>::All(); }

protected:
    void OnEnable() override { LiveList<Canvas>::Join(*this); }
    void OnDisable() override { LiveList<Canvas>::Leave(*this); }
};

} // namespace engine
