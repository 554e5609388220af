#include "menus/car_scroll_snap.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/scene_names.h"
#include "state/store.h"

bool CarScrollSnap::OnCarScreen() {
    return engine().scenes().ActiveSceneName() == scene_names::VehicleSetting;
}

// A stored panel past the list is clamped by the jump, and the clamped one is stored.
void CarScrollSnap::OnListStarted() {
    if (const engine::Settings* store = StoreOf(engine()); store && OnCarScreen()) {
        JumpToPanel(store->GetInt(keys::SetPanel, 0));
    }
}

void CarScrollSnap::OnPanelChanged(int index) {
    if (engine::Settings* store = StoreOf(engine()); store && OnCarScreen()) {
        store->SetInt(keys::SetPanel, index);
    }
}
