#pragma once

// Pointers (the mouse, each finger, and the virtual pointers of keys, pads and scripts) on the
// UI. A pointer that lands on a control keeps it until it lifts: a held control stays pressed while
// its finger slides off and is released when that finger lifts; a click needs the pointer to
// lift over the control it pressed. Several pointers work at once, and a control held by two
// is released when the last one lifts. A pointer that lands on a button inside a drag target
// (a scroll list) and then drags it lets go of the button without a click. An analog pointer
// (a pad's trigger) also says how far it presses.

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

    // `travel`: how far an analog pointer presses, 0..1; negative for a plain press.
    void Down(PointerId pointer, Vec2 screen, float travel = -1);
    void Move(PointerId pointer, Vec2 screen);
    void Up(PointerId pointer, Vec2 screen);
    // The control a pointer holds, if any.
    Component* Held(PointerId pointer) const;
    int HeldCount() const;
    // How far a held pointer presses, 0..1; a pointer never given one presses fully.
    void SetTravel(PointerId pointer, float travel);
    // How far the control is pressed by the pointers holding it, 0 when none does: the
    // farthest of them. With `alongHeight`, a finger or the mouse presses as far as it sits
    // up the control, from its bottom edge to its top.
    float Travel(const Component& control, bool alongHeight) const;

private:
    struct Capture {
        bool used = false;
        PointerId pointer = 0;
        Ref<Component> control;
        Ref<Component> dragTarget; // around the control, ready to take the pointer over
        Vec2 downAt;               // screen pixels
        Vec2 at;                   // screen pixels, where it is now
        float travel = -1;         // negative: none given
    };
    Capture* Find(PointerId pointer);
    int HoldersOf(const Component* control) const;
    float TravelOf(const Capture& capture, bool alongHeight) const;
    void Drag(Component& control, PointerId pointer, Vec2 screen);
    void HandOver(Capture& capture, Vec2 screen);
    // Screen pixels to the canvas units of the control's canvas.
    bool ToCanvas(const Component& control, Vec2 screen, Vec2& canvas);

    UiSystem& ui_;
    std::array<Capture, kMaxPointers> captures_;
};

} // namespace engine
