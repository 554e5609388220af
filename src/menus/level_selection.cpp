/*
 * Opens the level buttons of the stored track and turns a tap into a scene change. The track must
 * pass a range check before its highest open level is read; every level up to that one is then
 * opened. A tap stores the level and starts the move to the car selection, and a flag lets only
 * the first tap through.
 */
#include "menus/level_selection.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/scene_change.h"
#include "state/scene_names.h"
#include "state/store.h"

#include "platform/log/log.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <string>

void Level_Selection::Start() {
    instance = this;
    LoadSelectedMap();
}

void Level_Selection::LoadSelectedMap() {
    const engine::Settings* store = StoreOf(engine());
    const int32_t track = store != nullptr ? store->GetInt(keys::currentTrack, 0) : 0;
    // A missing store gives track 0 and returns here, which is why HighestOpenLevel can use the
    // store without testing it again.
    if (track < 1 || track > keys::TrackCount) {
        if (track != 0) { // 0: none chosen yet
            engine::Log::Info(std::string(keys::currentTrack) + " " + std::to_string(track) +
                              " is not a track; no level is opened");
        }
        return;
    }
    unlockedLevel = HighestOpenLevel(track);
    // The bound is included: a value of 2 opens the buttons 0, 1 and 2, and a value of 0 still
    // opens the first level.
    for (int32_t i = 0; i <= unlockedLevel; ++i) {
        Open(static_cast<size_t>(i));
    }
}

// A stored value outside the buttons is brought to the nearest one, and the log says so.
int32_t Level_Selection::HighestOpenLevel(int32_t track) const {
    const std::string key = keys::MapUnlockedLevels(track);
    const int32_t stored = StoreOf(engine())->GetInt(key, 0);
    const int32_t last = static_cast<int32_t>(levelButtons.size()) - 1;
    // With 8 buttons a stored 12 becomes 7 and a stored -1 becomes 0. Without buttons `last` is
    // -1, and the inner max keeps the upper limit from falling below the lower one, which
    // std::clamp does not allow.
    const int32_t used = std::clamp(stored, 0, std::max(last, 0));
    if (used != stored) {
        engine::Log::Info(key + " " + std::to_string(stored) + " is not a level; " +
                          std::to_string(used) + " is used");
    }
    return used;
}

void Level_Selection::Open(size_t index) {
    // Each list is checked on its own, so a shorter list or an empty slot skips just that part.
    if (index < levelButtons.size() && levelButtons[index]) {
        engine::Button& button = *levelButtons[index];
        button.interactable = true;
        if (auto* image = button.GetComponent<engine::Image>()) {
            image->sprite = unLock_Image;
        }
    }
    if (index < lockImages.size() && lockImages[index]) {
        lockImages[index]->SetActive(false);
    }
    if (index < levelTextColor.size() && levelTextColor[index]) {
        levelTextColor[index]->color = unLockColor;
    }
}

void Level_Selection::LoadCarSelection(int a) {
    if (leaving_) {
        return;
    }
    // Set before anything else happens, so a second tap during the change cannot store another
    // level or start a second change.
    leaving_ = true;
    if (engine::Settings* store = StoreOf(engine())) {
        // The number shown starts at 1 and the stored one at 0: level 3 is stored as 2.
        store->SetInt(keys::SelectedLevel, a - 1);
    }
    if (auto* click = GetComponent<engine::AudioSource>()) {
        click->Play();
    }
    StartSequence(ChangeScene(engine(), std::string(scene_names::VehicleSetting),
                              scene_changes::kLevelsToCars));
}
