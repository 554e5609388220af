#pragma once

// The button from a menu into a race, until the menu chain takes over: stores the track it
// names and loads that track's race scene.

#include "platform/core/component.h"

// Loads the race scene of `track`, or of "currentTrack" when `track` is 0.
class RaceEntry : public engine::Component {
public:
    int track = 0;

    void Go();
};
