/*
 * Creates the recorder and the ghost race as two scene objects, links the second to the first, and
 * returns references to both.
 */
#include "scenes/race/run_parts.h"

#include "race/game_manager.h"
#include "race/ghost_race.h"
#include "race/run_recorder.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/run_look.h"
#include "scenes/race/track_table.h"

namespace scenes {

RunParts AddRunParts(engine::Scene& scene, const TrackInfo& track, GameManager& manager) {
    auto& recorder = scene.CreateObject("Run Recorder").AddComponent<RunRecorder>();
    recorder.track = track.number;
    recorder.GameManager = manager;
    auto& ghosts = scene.CreateObject("Ghost Race").AddComponent<GhostRace>();
    ghosts.recorder = recorder;
    // Looks follow the order of CarTable, so a car's row is also the index of its look.
    for (const CarModel& car : CarTable()) {
        ghosts.looks.push_back(MakeRunLook(car, kGhostLook));
    }
    return {recorder, ghosts};
}

} // namespace scenes
