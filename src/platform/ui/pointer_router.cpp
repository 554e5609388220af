#include "platform/ui/pointer_router.h"

#include "platform/core/component.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

namespace engine {

PointerRouter::Capture* PointerRouter::Find(PointerId pointer) {
    for (Capture& c : captures_) {
        if (c.used && c.pointer == pointer) {
            return &c;
        }
    }
    return nullptr;
}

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

void PointerRouter::Down(PointerId pointer, Vec2 screen) {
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
    if (slot == nullptr) {
        return;
    }
    const bool first = HoldersOf(control) == 0;
    *slot = {true, pointer, Ref<Component>(control)};
    if (auto* button = dynamic_cast<Button*>(control); button && first) {
        button->Press();
    }
    Drag(*control, screen);
}

void PointerRouter::Move(PointerId pointer, Vec2 screen) {
    if (Capture* c = Find(pointer); c && c->control) {
        Drag(*c->control, screen);
    }
}

void PointerRouter::Up(PointerId pointer, Vec2 screen) {
    Capture* c = Find(pointer);
    if (c == nullptr) {
        return;
    }
    Component* control = c->control.get();
    *c = {};
    if (control == nullptr) {
        return;
    }
    const bool over = ui_.ControlAt(screen) == control;
    if (auto* button = dynamic_cast<Button*>(control)) {
        if (HoldersOf(control) == 0) {
            button->Release();
        }
        if (over) {
            button->Click();
        }
    } else if (auto* toggle = dynamic_cast<Toggle*>(control); toggle && over) {
        toggle->Flip();
    }
}

void PointerRouter::Drag(Component& control, Vec2 screen) {
    if (auto* slider = dynamic_cast<Slider*>(&control)) {
        if (const UiElement* e = ui_.layout().Find(slider->gameObject())) {
            const float height = ui_.screenSize().y;
            const Vec2 p = UiLayout::ToCanvas(screen, e->scale, height);
            const UiRect rect{UiLayout::ToCanvas({e->rect.min.x, e->rect.max.y}, e->scale, height),
                              UiLayout::ToCanvas({e->rect.max.x, e->rect.min.y}, e->scale, height)};
            slider->PointAt(p, rect);
        }
    }
}

} // namespace engine
