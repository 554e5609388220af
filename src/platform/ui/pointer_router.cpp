/*
 * Turns pointer positions into presses, clicks, toggles, slider moves and list drags. Down records
 * the control under the point in a capture slot, and Move and Up then act on the control in that
 * slot, wherever the pointer has gone. HandOver may swap it for the drag target around it. A Move
 * or Up without an earlier Down that captured something does nothing. Positions arrive in screen
 * pixels; drag targets and sliders receive canvas units.
 */
#include "platform/ui/pointer_router.h"

#include "platform/core/component.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_target.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/travel.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

// A disabled or inactive target counts as none, so it neither receives drags nor takes pointers
// over.
DragTarget* AsDragTarget(Component* control) {
    return control != nullptr && control->isActiveAndEnabled() ? dynamic_cast<DragTarget*>(control)
                                                               : nullptr;
}

// The nearest drag target around a button or toggle: a list that a drag on the button moves.
Component* DragTargetAround(Component& control) {
    // A slider gets no surrounding target: dragging it moves its own value, so the list never
    // takes over.
    if (dynamic_cast<Button*>(&control) == nullptr && dynamic_cast<Toggle*>(&control) == nullptr) {
        return nullptr;
    }
    for (SceneObject* o = control.gameObject().parent(); o != nullptr; o = o->parent()) {
        for (int i = 0; i < o->ComponentCount(); ++i) {
            if (AsDragTarget(&o->ComponentAt(i)) != nullptr) {
                return &o->ComponentAt(i);
            }
        }
    }
    return nullptr;
}

} // namespace

PointerRouter::Capture* PointerRouter::Find(PointerId pointer) {
    for (Capture& c : captures_) {
        if (c.used && c.pointer == pointer) {
            return &c;
        }
    }
    return nullptr;
}

// Press and Release hang on this count: the first pointer presses a button and the last one to
// leave releases it.
int PointerRouter::HoldersOf(const Component* control) const {
    int count = 0;
    for (const Capture& c : captures_) {
        count += c.used && c.control.get() == control ? 1 : 0;
    }
    return count;
}

Component* PointerRouter::Held(PointerId pointer) const {
    for (const Capture& c : captures_) {
        if (c.used && c.pointer == pointer) {
            return c.control.get();
        }
    }
    return nullptr;
}

int PointerRouter::HeldCount() const {
    int count = 0;
    for (const Capture& c : captures_) {
        count += c.used && c.control ? 1 : 0;
    }
    return count;
}

void PointerRouter::SetTravel(PointerId pointer, float travel) {
    if (Capture* c = Find(pointer)) {
        c->travel = std::clamp(travel, 0.0f, 1.0f);
    }
}

float PointerRouter::Travel(const Component& control, bool alongHeight) const {
    float farthest = 0;
    for (const Capture& c : captures_) {
        if (c.used && c.control.get() == &control) {
            farthest = std::max(farthest, TravelOf(c, alongHeight));
        }
    }
    return farthest;
}

float PointerRouter::TravelOf(const Capture& c, bool alongHeight) const {
    if (c.travel >= 0) {
        return c.travel;
    }
    const UiElement* e = alongHeight ? ui_.layout().Find(c.control->gameObject()) : nullptr;
    const float height = e != nullptr ? e->rect.Size().y : 0;
    if (height <= 0) {
        return 1;
    }
    // Screen y grows downward, so max.y is the bottom edge: with it at 700, a height of 200 and
    // the finger at 650, ShapedTravel gets 0.25. A finger that slid off gives a share below 0 or
    // above 1.
    return ShapedTravel((e->rect.max.y - c.at.y) / height);
}

void PointerRouter::Down(PointerId pointer, Vec2 screen, float travel) {
    if (Find(pointer) != nullptr) {
        return; // already down: a repeated press changes nothing
    }
    Component* control = ui_.ControlAt(screen);
    if (control == nullptr) {
        return;
    }
    Capture* slot = nullptr;
    for (Capture& c : captures_) {
        if (!c.used) {
            slot = &c;
            break;
        }
    }
    // With every slot taken the press is dropped, and its later Move and Up find no capture.
    if (slot == nullptr) {
        return;
    }
    // Counted before the slot is filled; otherwise this pointer would count itself and Press would
    // never run.
    const bool first = HoldersOf(control) == 0;
    *slot = {true,
             pointer,
             Ref<Component>(control),
             Ref<Component>(DragTargetAround(*control)),
             screen,
             screen,
             travel < 0 ? -1 : std::min(travel, 1.0f)};
    if (auto* button = dynamic_cast<Button*>(control); button && first) {
        button->Press();
    }
    Vec2 canvas;
    if (DragTarget* target = AsDragTarget(control); target && ToCanvas(*control, screen, canvas)) {
        target->PointerDown(pointer, canvas);
    }
    // Sent without waiting for a move, so a slider follows the press point at once.
    Drag(*control, pointer, screen);
}

void PointerRouter::Move(PointerId pointer, Vec2 screen) {
    Capture* c = Find(pointer);
    if (c == nullptr || !c->control) {
        return;
    }
    c->at = screen;
    HandOver(*c, screen);
    Drag(*c->control, pointer, screen);
}

void PointerRouter::HandOver(Capture& c, Vec2 screen) {
    DragTarget* target = AsDragTarget(c.dragTarget.get());
    Vec2 from, to;
    if (target == nullptr || !ToCanvas(*c.dragTarget, c.downAt, from) ||
        !ToCanvas(*c.dragTarget, screen, to) || !target->TakesOver(to - from)) {
        return;
    }
    Component* control = c.control.get();
    // Reassigned before HoldersOf runs, so this pointer no longer counts as holding the button.
    // The cleared dragTarget keeps the hand-over to once per press.
    c.control = c.dragTarget;
    c.dragTarget = nullptr;
    if (auto* button = dynamic_cast<Button*>(control); button && HoldersOf(control) == 0) {
        button->Release();
    }
    // The drag starts at the landing point; Move then sends the current position, so the distance
    // already covered isn't lost.
    target->PointerDown(c.pointer, from);
}

void PointerRouter::Up(PointerId pointer, Vec2 screen) {
    Capture* c = Find(pointer);
    if (c == nullptr) {
        return;
    }
    // Read out before the slot is cleared. Clearing comes early so the slot is freed even when the
    // control is gone, and HoldersOf below leaves this pointer out.
    Component* control = c->control.get();
    *c = {};
    if (control == nullptr) {
        return;
    }
    Vec2 canvas;
    if (DragTarget* target = AsDragTarget(control); target && ToCanvas(*control, screen, canvas)) {
        target->PointerUp(pointer, canvas);
        return;
    }
    // Decided before Release runs its listeners, which could change what lies under the point.
    const bool over = ui_.ControlAt(screen) == control;
    if (auto* button = dynamic_cast<Button*>(control)) {
        if (HoldersOf(control) == 0) {
            button->Release();
        }
        // Needs no last holder: each pointer that lifts over the button clicks it.
        if (over) {
            button->Click();
        }
    } else if (auto* toggle = dynamic_cast<Toggle*>(control); toggle && over) {
        toggle->Flip();
    }
}

bool PointerRouter::ToCanvas(const Component& control, Vec2 screen, Vec2& canvas) {
    const UiElement* e = ui_.layout().Find(control.gameObject());
    if (e == nullptr) {
        return false;
    }
    canvas = UiLayout::ToCanvas(screen, e->scale, ui_.screenSize().y);
    return true;
}

void PointerRouter::Drag(Component& control, PointerId pointer, Vec2 screen) {
    Vec2 canvas;
    if (DragTarget* target = AsDragTarget(&control); target && ToCanvas(control, screen, canvas)) {
        target->PointerMove(pointer, canvas);
    }
    if (auto* slider = dynamic_cast<Slider*>(&control)) {
        if (const UiElement* e = ui_.layout().Find(slider->gameObject())) {
            const float height = ui_.screenSize().y;
            const Vec2 p = UiLayout::ToCanvas(screen, e->scale, height);
            // Canvas y runs upward, so the screen's bottom edge, max.y, becomes the canvas
            // minimum.
            const UiRect rect{UiLayout::ToCanvas({e->rect.min.x, e->rect.max.y}, e->scale, height),
                              UiLayout::ToCanvas({e->rect.max.x, e->rect.min.y}, e->scale, height)};
            slider->PointAt(p, rect);
        }
    }
}

} // namespace engine
