/*
 * Finds which control lies under a screen point and lets keys or scripts press controls by name.
 * The searches read the element list through layout(), which rebuilds it only while the dirty flag
 * is set. That list is in drawing order, so looking for the topmost element means walking it
 * backwards. A named press goes through the same router as other pointers and keeps a slot until
 * it is released.
 */
#include "platform/ui/ui_system.h"

#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_target.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace engine {
namespace {

bool IsRaycastTarget(const SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* graphic = dynamic_cast<const Graphic*>(&object.ComponentAt(i));
        if (graphic && graphic->enabled() && graphic->raycastTarget) {
            return true;
        }
    }
    return false;
}

bool Within(const SceneObject& object, const SceneObject& root) {
    for (const SceneObject* o = &object; o != nullptr; o = o->parent()) {
        if (o == &root) {
            return true;
        }
    }
    return false;
}

// The first enabled control in component order wins. A disabled one is passed over, so ControlAt
// goes on to the parents, while one that is merely not interactable is still returned.
Component* ControlOn(SceneObject& object) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (c.enabled() && (dynamic_cast<Button*>(&c) || dynamic_cast<Slider*>(&c) ||
                            dynamic_cast<Toggle*>(&c) || dynamic_cast<DragTarget*>(&c))) {
            return &c;
        }
    }
    return nullptr;
}

} // namespace

void UiSystem::SetScreenSize(Vec2 pixels) {
    if (!(pixels == screen_)) {
        screen_ = pixels;
        dirty_ = true;
    }
}

const UiLayout& UiSystem::layout() {
    if (dirty_) {
        layout_.Build(engine_, screen_);
        dirty_ = false;
    }
    return layout_;
}

Component* UiSystem::ControlAt(Vec2 screen) {
    const auto& elements = layout().elements();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        if (!it->rect.Contains(screen) || !IsRaycastTarget(*it->object)) {
            continue;
        }
        // A label or icon inside a button is hit first, and climbing its parents finds the button.
        for (SceneObject* o = it->object; o != nullptr; o = o->parent()) {
            if (Component* control = ControlOn(*o)) {
                return control;
            }
        }
        return nullptr; // a picture without a control covers what lies below
    }
    return nullptr;
}

bool UiSystem::CoveredAbove(const SceneObject& canvas, Vec2 screen) {
    const auto& elements = layout().elements();
    // The canvases above it are laid out after its own objects, which follow it in order.
    for (auto it = elements.rbegin(); it != elements.rend() && it->object != &canvas; ++it) {
        // The canvas's own descendants are also drawn after it, so Within keeps them from counting
        // as cover.
        if (it->rect.Contains(screen) && IsRaycastTarget(*it->object) &&
            !Within(*it->object, canvas)) {
            return true;
        }
    }
    return false;
}

// With duplicate names the first in drawing order is taken; when none matches, `screen` is left
// untouched.
bool UiSystem::CentreOf(std::string_view name, Vec2& screen) {
    for (const UiElement& e : layout().elements()) {
        if (e.object->name == name) {
            screen = e.rect.Centre();
            return true;
        }
    }
    return false;
}

bool UiSystem::PressNamed(PointerId pointer, std::string_view name, float travel) {
    Vec2 at;
    // Checked before the router hears of the press, so no pointer goes down without a slot to lift
    // it from.
    if (virtualCount_ >= static_cast<int>(virtual_.size()) || !CentreOf(name, at)) {
        return false;
    }
    // A key or a script has no place up the control: unless it says how far, it presses fully.
    router_.Down(pointer, at, travel < 0 ? 1.0f : travel);
    if (router_.Held(pointer) == nullptr) {
        return false;
    }
    virtual_[static_cast<size_t>(virtualCount_++)] = {pointer, at};
    return true;
}

void UiSystem::ReleaseVirtual(PointerId pointer) {
    for (int i = 0; i < virtualCount_; ++i) {
        if (virtual_[static_cast<size_t>(i)].pointer == pointer) {
            // Lifts where it pressed: a key tap is a click, as a finger's would be.
            router_.Up(pointer, virtual_[static_cast<size_t>(i)].at);
            // The last entry fills the gap, as order does not matter: releasing slot 0 of 3 moves
            // slot 2 there and leaves 2.
            virtual_[static_cast<size_t>(i)] = virtual_[static_cast<size_t>(--virtualCount_)];
            return;
        }
    }
}

} // namespace engine
