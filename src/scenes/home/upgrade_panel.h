#pragma once

// The home screen's car upgrade panel: the four upgrade items, the chosen item's title,
// description and price, the upgrade button and the start button into the race.

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

class UpgradeCar;

namespace scenes::home {

struct UpgradePanel {
    UpgradeCar& upgrades;
    engine::Button& back;
};

// Fills `page` (the whole screen below the top bar); `loading` is the overlay of the start.
UpgradePanel BuildUpgradePanel(engine::SceneObject& page, engine::SceneObject& loading);

} // namespace scenes::home
