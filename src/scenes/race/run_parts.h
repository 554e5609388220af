#pragma once

// The race's recording and its race against the best run of the track, level and car.

#include "platform/core/scene.h"

class GameManager;
class GhostRace;
class RunRecorder;

namespace scenes {

struct TrackInfo;

struct RunParts {
    RunRecorder& recorder;
    GhostRace& ghosts;
};

// After the start point, so that the player's car is chosen when the ghost's is.
RunParts AddRunParts(engine::Scene& scene, const TrackInfo& track, GameManager& manager);

} // namespace scenes
