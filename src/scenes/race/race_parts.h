#pragma once

// The components of a race scene that its screens wire their controls to.

#include "platform/audio/audio_source.h"
#include "platform/core/resources.h"

#include <memory>
#include <string_view>

class Active_Level;
class BubbleLoad;
class GameManager;
class GhostRace;
class RunRecorder;
class StartPoint;

namespace scenes {

struct TrackInfo;

struct RaceParts {
    const TrackInfo& track;
    engine::Resources& resources;
    StartPoint& start;
    GameManager& manager;
    Active_Level& level;
    BubbleLoad& bubble;
    RunRecorder& recorder;
    GhostRace& ghosts;
};

// The clip of that name among the resources, or none.
std::shared_ptr<const engine::AudioClip> ClipNamed(const engine::Resources& resources,
                                                   std::string_view name);

} // namespace scenes
