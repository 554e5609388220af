#pragma once

// A control of the touch layout editor that a finger drags: the picture of a race control
// (moves it) or the grip at its corner (sizes it).

#include "menus/touch_layout_editor.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/drag_target.h"

class LayoutHandle : public engine::Component, public engine::DragTarget {
public:
    engine::Ref<TouchLayoutEditor> editor;
    int control = 0;
    bool resize = false;

    void PointerDown(engine::PointerId pointer, engine::Vec2 canvas) override;
    void PointerMove(engine::PointerId pointer, engine::Vec2 canvas) override;
    void PointerUp(engine::PointerId pointer, engine::Vec2 canvas) override;
    bool TakesOver(engine::Vec2) const override { return false; }

private:
    engine::Vec2 downAt_;
};
