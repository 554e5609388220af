#pragma once

// Stand-ins for the menus until they exist: "Main_Page" with one button into the race of
// track 1, and "Selected_Level" with one button into the race of the current track.

#include "platform/core/component.h"

namespace engine {
class Engine;
}

namespace scenes {

inline constexpr const char* kMainPageScene = "Main_Page";
inline constexpr const char* kSelectedLevelScene = "Selected_Level";
inline constexpr const char* kRaceButtonName = "Race";

// Loads the race scene of `track`, or of "currentTrack" when `track` is 0.
class RaceEntry : public engine::Component {
public:
    int track = 0;

    void Go();
};

void RegisterMenuPlaceholders(engine::Engine& engine);

} // namespace scenes
