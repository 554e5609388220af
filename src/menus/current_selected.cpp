/*
 * Measures each frame how far its card lies from the list's centre and, when close enough, passes
 * the card's id to the selectors, whose next press acts on it.
 */
#include "menus/current_selected.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace {

// Where an object's rectangle has its centre this frame, in its canvas's units.
bool CentreOf(engine::UiSystem& ui, const engine::SceneObject& object, engine::Vec2& centre) {
    const engine::UiElement* element = ui.layout().Find(object);
    if (element == nullptr || element->scale <= 0) {
        return false;
    }
    // Dividing by the scale gives canvas units: a centre at 300 under scale 2 becomes 150. The
    // test above rules out a division by zero.
    centre = element->rect.Centre() * (1 / element->scale);
    return true;
}

} // namespace

void CurrentSelected::Update() {
    auto* ui = engine().services().Find<engine::UiSystem>();
    engine::Vec2 own, centre;
    if (ui == nullptr || !centerPoint || !CentreOf(*ui, gameObject(), own) ||
        !CentreOf(*ui, *centerPoint, centre)) {
        return;
    }
    Dist = (own - centre).Length();
    // A distance of exactly 100 does not count.
    if (Dist < kCentredWithin) {
        if (carSelect) {
            carSelect->SetCarID(id);
        }
        if (levelSelect) {
            levelSelect->SetLevelID(id);
        }
    }
}
