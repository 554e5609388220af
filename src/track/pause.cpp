/*
 * Stops and restarts game time through timeScale and silences the player car's engine sound while
 * paused. Retry and Exit both go through LeaveFor and differ only in the scene they name. Awake
 * sets the Ad key to 0, which lets Pausing call an ad until that key becomes nonzero.
 */
#include "track/pause.h"

#include "ads/assign_ad_ids_qv.h"
#include "race/start_point.h"
#include "state/keys.h"
#include "state/scene_change.h"
#include "state/scene_names.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"

void Pause::Awake() {
    if (auto* settings = engine().services().Find<engine::Settings>()) {
        settings->SetInt(keys::Ad, 0);
    }
}

void Pause::SetEngineSound(bool enabled) {
    // Without a race start or a car there is no sound to switch.
    if (!StartPoint || !StartPoint->playerCar) {
        return;
    }
    if (auto* sound = StartPoint->playerCar->GetComponent<engine::AudioSource>()) {
        sound->SetEnabled(enabled);
    }
}

void Pause::Pausing() {
    SetEngineSound(false);
    const auto* settings = engine().services().Find<engine::Settings>();
    const bool adAllowed = settings == nullptr || settings->GetInt(keys::Ad, 0) == 0;
    if (adAllowed && AssignAdIds_QV::instance && AssignAdIds_QV::instance->adCaller) {
        AssignAdIds_QV::instance->adCaller->CallingAdsThroughAssignIds();
    }
    time().timeScale = 0;
    if (PauseMen) {
        PauseMen->SetActive(true);
    }
}

void Pause::Resume() {
    time().timeScale = 1;
    SetEngineSound(true);
    if (PauseMen) {
        PauseMen->SetActive(false);
    }
}

void Pause::Retry() {
    LeaveFor(current_String);
}

void Pause::Exit() {
    LeaveFor(std::string(scene_names::MainPage));
}

void Pause::LeaveFor(std::string scene) {
    // Pausing left timeScale at 0, so without this the game would still be frozen while the scene
    // changes.
    time().timeScale = 1;
    StartSequence(ChangeScene(engine(), std::move(scene), scene_changes::kFromRace));
}
