/*
 * Ties button focus and a snapping list together in both directions. Each frame the first usable
 * button of the panel nearest the middle becomes the navigator's starting point; when a key or pad
 * step has put the focus in another panel, the list moves to that panel. Both need the list and
 * the navigator to be set.
 */
#include "menus/list_follows_focus.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr engine::Key kStepKeys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Up,
                                     engine::Key::Down};
constexpr engine::PadInput kStepPads[] = {engine::PadInput::DpadLeft, engine::PadInput::DpadRight,
                                          engine::PadInput::DpadUp, engine::PadInput::DpadDown};

// The object's own button, or the first of its children's, that takes a press.
engine::Button* FirstButton(engine::SceneObject& object) {
    // A button that refuses presses is passed over, but the search still goes on into its
    // children, depth first.
    if (auto* button = object.GetComponent<engine::Button>(); button && button->Accepts()) {
        return button;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (engine::Button* found = FirstButton(object.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

} // namespace

void ListFollowsFocus::Start() {
    if (engine::Button* first = FirstOfShownPanel()) {
        // A button is returned only when the navigator is set, so it needs no test here or in
        // Update.
        navigator->firstFocus = first;
        navigator->Focus(*first);
    }
}

engine::Button* ListFollowsFocus::FirstOfShownPanel() const {
    if (!list || !navigator) {
        return nullptr;
    }
    // The panel nearest the middle, so the focus stays in view while a finger drags the list.
    const long nearest = std::lround(list->Position());
    // A position of 1.6 picks panel 2. Dragged before the start, -0.7 rounds to -1 and is raised
    // to 0, as a negative number would turn into a huge index; past the last panel the test below
    // yields no button.
    const size_t current = static_cast<size_t>(std::max(nearest, 0L));
    return current < list->panels.size() && list->panels[current]
               ? FirstButton(*list->panels[current])
               : nullptr;
}

void ListFollowsFocus::Update() {
    if (engine::Button* first = FirstOfShownPanel()) {
        // Only the starting point changes here; the focus the player holds is left alone. With no
        // usable button the former one stays.
        navigator->firstFocus = first;
    }
}

void ListFollowsFocus::LateUpdate() {
    // Without a step press the list stays where it is, so a drag is not pulled back to the focused
    // button's panel.
    if (!list || !navigator || navigator->Focused() == nullptr || !StepPressed()) {
        return;
    }
    const int panel = PanelOf(navigator->Focused()->gameObject());
    // -1 means the focus lies outside the list; the current panel needs no move.
    if (panel >= 0 && panel != list->CurrentPanel()) {
        list->GoToPanel(panel);
    }
}

bool ListFollowsFocus::StepPressed() const {
    const auto* input = engine().services().Find<engine::Input>();
    if (input == nullptr) {
        return false;
    }
    for (engine::Key key : kStepKeys) {
        if (input->GetKeyDown(key)) {
            return true;
        }
    }
    for (engine::PadInput pad : kStepPads) {
        if (input->GetPadDown(pad)) {
            return true;
        }
    }
    return false;
}

// The panel the object lies in, or -1.
int ListFollowsFocus::PanelOf(const engine::SceneObject& object) const {
    // Climbs from the object itself through its parents, so a button nested deep in a panel is
    // found, and with nested panels the innermost wins.
    for (const engine::SceneObject* o = &object; o != nullptr; o = o->parent()) {
        for (size_t i = 0; i < list->panels.size(); ++i) {
            if (list->panels[i] == o) {
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}
