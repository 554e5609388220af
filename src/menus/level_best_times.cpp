/*
 * Fills the level labels once at start, asking the stored best runs for each level of the current
 * track.
 */
#include "menus/level_best_times.h"

#include "race/best_runs.h"
#include "race/race_time_text.h"
#include "state/chosen_track.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <optional>

void LevelBestTimes::Start() {
    auto* settings = engine().services().Find<engine::Settings>();
    if (settings == nullptr) {
        return;
    }
    const int32_t track = ChosenTrack(settings->GetInt(keys::currentTrack, 1));
    BestRuns runs(*settings);
    for (size_t level = 0; level < labels.size(); ++level) {
        // Levels are counted from 0 here, so the first label asks for level 0.
        const std::optional<int32_t> best =
            runs.LevelBestMillis(track, static_cast<int32_t>(level), carCount);
        if (labels[level]) {
            // A level without a best run gets an empty text, which clears whatever the label held
            // before.
            labels[level]->text = best ? "Best " + RaceTimeText(*best) : "";
        }
    }
}
