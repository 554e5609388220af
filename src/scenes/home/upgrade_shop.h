#pragma once

// The upgrade shop: a row for each upgrade (its level, its price and its buy button), the
// wallet, the control-assistance switch and the start into the race. The item browser and
// the card lists end on it.

#include "platform/core/resources.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"

namespace scenes::home {

// Fills `page` (the whole screen); its "Back" button is returned for the page before it.
engine::Button& BuildUpgradeShop(engine::SceneObject& page, engine::SceneObject& canvas,
                                 const engine::Resources& resources);

} // namespace scenes::home
