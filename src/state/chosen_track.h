#pragma once

// A stored "currentTrack" can name no track (an old or damaged store): the race and the menus
// then go on with track 1 rather than fail.

#include <cstdint>

// The track `number` chooses: `number` itself when it is 1 to keys::TrackCount, else track 1,
// said in the log.
int32_t ChosenTrack(int32_t number);
