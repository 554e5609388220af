#include "race/ghost_race.h"

#include "race/best_runs.h"
#include "race/race_time_text.h"
#include "race/start_point.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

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
    auto* settings = engine().services().Find<engine::Settings>();
    const StartPoint* start = StartPoint::instance.get();
    if (settings == nullptr || start == nullptr || !recorder ||
        settings->GetInt(keys::Ghosts, keys::On) != keys::On) {
        return;
    }
    const int32_t level = settings->GetInt(keys::SelectedLevel, 0);
    if (std::optional<RecordedRun> best =
            BestRuns(*settings).Load(recorder->track, level, start->selectedCar)) {
        ShowGhost(std::move(*best));
    }
}

void GhostRace::ShowGhost(RecordedRun run) {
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
    playback->PlaceAt(0);
    recorder->ghost = playback;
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
