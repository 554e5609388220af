#pragma once

// Pointers (the mouse, each finger, and the virtual pointers of keys, pads and scripts) on the
// UI. A pointer that lands on a control keeps it until it lifts: a held control stays pressed while
// its finger slides off and is released when that finger lifts; a click needs the pointer to
// lift over the control it pressed. Several pointers work at once, and a control held by two
// is released when the last one lifts. A pointer that lands on a button inside a drag target
// (a scroll list) and then drags it lets go of the button without a click.

#include "platform/core/ref.h"
#include "platform/core/vec.h"

#include <array>
#include <cstdint>

namespace engine {

class Component;
class UiSystem;

using PointerId = int64_t;

class PointerRouter {
public:
    static constexpr int kMaxPointers = 16;

    explicit PointerRouter(UiSystem& ui) : ui_(ui) {}

    void Down(PointerId pointer, Vec2 screen);
    void Move(PointerId pointer, Vec2 screen);
    void Up(PointerId pointer, Vec2 screen);
    // The control a pointer holds, if any.
    Component* Held(PointerId pointer) const;
    int HeldCount() const;

private:
    struct Capture {
        bool used = false;
        PointerId pointer = 0;
        Ref<Component> control;
        Ref<Component> dragTarget; // around the control, ready to take the pointer over
        Vec2 downAt;               // screen pixels
    };
    Capture* Find(PointerId pointer);
    int HoldersOf(const Component* control) const;
    void Drag(Component& control, PointerId pointer, Vec2 screen);
    void HandOver(Capture& capture, Vec2 screen);
    // Screen pixels to the canvas units of the control's canvas.
    bool ToCanvas(const Component& control, Vec2 screen, Vec2& canvas);

    UiSystem& ui_;
    std::array<Capture, kMaxPointers> captures_;
};

} // namespace engine
