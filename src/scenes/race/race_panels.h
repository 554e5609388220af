#pragma once

// The race screen's panels: the pause menu (resume, retry, exit) and the win panel (coins of
// the race, wallet, three rank rows, next level, retry, double coins, rate us).

#include "platform/core/scene_object.h"

namespace scenes {

struct RaceParts;

inline constexpr const char* kWinPanelName = "YouWin";
inline constexpr const char* kPauseMenuName = "Pause Menu";

void BuildPauseMenu(engine::SceneObject& canvas, const RaceParts& parts);
void BuildWinPanel(engine::SceneObject& canvas, const RaceParts& parts);

} // namespace scenes
