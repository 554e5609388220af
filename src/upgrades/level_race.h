#pragma once

// The race the upgrade screens start: the scene "Level" followed by "SelectedLevel".

#include <string>

namespace engine {
class Settings;
}

// A stored level with no race scene starts level 0's, said in the log; the race then falls
// back to level 0 itself.
std::string LevelRaceScene(const engine::Settings* settings);
