#include "race/ghost_race.h"

#include "race/best_runs.h"
#include "race/race_time_text.h"
#include "race/start_point.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

void GhostRace::Awake() {
    instance = this;
    if (bestReadout) {
        bestReadout->SetActive(false);
    }
}

// The start point comes first in the scene, so its car is chosen by now.
void GhostRace::Start() {
    const auto* settings = engine().services().Find<engine::Settings>();
    const bool on = settings != nullptr && settings->GetInt(keys::Ghosts, keys::On) == keys::On;
    SetGhosts(on);
    if (on) {
        LoadGhost();
    }
}

void GhostRace::HideGhost() {
    if (auto* settings = engine().services().Find<engine::Settings>()) {
        settings->SetInt(keys::Ghosts, keys::Off);
    }
    SetGhosts(false);
}

void GhostRace::ShowGhost() {
    if (auto* settings = engine().services().Find<engine::Settings>()) {
        settings->SetInt(keys::Ghosts, keys::On);
    }
    SetGhosts(true);
    LoadGhost();
}

// A ghost whose run is over stays gone.
void GhostRace::SetGhosts(bool on) {
    if (hideButton) {
        hideButton->SetActive(on);
    }
    if (showButton) {
        showButton->SetActive(!on);
    }
    const bool driving = ghost_ && recorder && recorder->ghost;
    if (driving) {
        ghost_->SetActive(on);
    }
    if (bestReadout) {
        bestReadout->SetActive(on && driving);
    }
}

// Once a race: the run is read from the store the first time the ghost is asked for.
void GhostRace::LoadGhost() {
    auto* settings = engine().services().Find<engine::Settings>();
    const StartPoint* start = StartPoint::instance.get();
    if (loaded_ || settings == nullptr || start == nullptr || !recorder) {
        return;
    }
    loaded_ = true;
    const int32_t level = settings->GetInt(keys::SelectedLevel, 0);
    if (std::optional<RecordedRun> best =
            BestRuns(*settings).Load(recorder->track, level, start->selectedCar)) {
        Spawn(std::move(*best));
    }
}

void GhostRace::Spawn(RecordedRun run) {
    const auto car = static_cast<size_t>(run.info.car);
    if (car >= looks.size() || run.poses.empty()) {
        return;
    }
    const int32_t millis = run.info.raceMillis;
    engine::SceneObject& ghost = engine().Instantiate(looks[car], {}, 0);
    auto* playback = ghost.GetComponent<RunPlayback>();
    if (playback == nullptr) {
        return;
    }
    playback->run = std::make_shared<const RecordedRun>(std::move(run));
    // Where the race's clock is: at the start, or mid-race when brought back from the pause menu.
    playback->PlaceAt(static_cast<double>(std::max<int64_t>(recorder->steps() + 1, 0)) /
                      RunRecorder::kStepsPerSample);
    recorder->ghost = playback;
    ghost_ = ghost;
    if (bestText) {
        bestText->text = "Best " + RaceTimeText(millis);
    }
    if (bestReadout) {
        bestReadout->SetActive(true);
    }
}

void GhostRace::Update() {
    if (!settled_ && recorder && recorder->raceEnded()) {
        Settle();
    }
}

// One read and at most one write of the store, in the frame after the race end.
void GhostRace::Settle() {
    settled_ = true;
    const RunInfo info = recorder->FinishedInfo();
    raceMillis_ = info.raceMillis;
    auto* settings = engine().services().Find<engine::Settings>();
    if (settings == nullptr || info.raceMillis <= 0) {
        return;
    }
    const BestRuns::Offered offered = BestRuns(*settings).Offer(info, recorder->FinishedBytes());
    newBest_ = offered.faster && offered.previousMillis.has_value();
    bestMillis_ = offered.faster ? info.raceMillis : offered.previousMillis;
}
