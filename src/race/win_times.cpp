/*
 * Fills the panel each time it is enabled, from a race that has settled; otherwise it blanks both
 * texts and hides the mark, so nothing from an earlier showing remains.
 */
#include "race/win_times.h"

#include "race/ghost_race.h"
#include "race/race_time_text.h"

#include "platform/core/scene_object.h"

void WinTimes::OnEnable() {
    const GhostRace* race = GhostRace::instance.get();
    const bool timed = race != nullptr && race->settled();
    if (raceTime) {
        raceTime->text = timed ? "Time " + RaceTimeText(race->raceMillis()) : "";
    }
    if (bestTime) {
        bestTime->text =
            timed && race->bestMillis() ? "Best " + RaceTimeText(*race->bestMillis()) : "";
    }
    if (newBest) {
        newBest->SetActive(timed && race->newBest());
    }
}
