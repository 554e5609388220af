#pragma once

// The screens of the race against the best run: the best time beside the distance, the ghost's
// switch in the pause menu, the times on the win panel, "Watch replay" and the replay's
// controls.

#include "platform/core/scene_object.h"

namespace scenes {

struct RaceParts;

void BuildBestTime(engine::SceneObject& distanceBar, const RaceParts& parts);
// "Hide Ghost" or "Show Ghost" in the pause menu's box, `y` from its top.
void BuildGhostSwitch(engine::SceneObject& box, float y, const RaceParts& parts);
void BuildWinTimes(engine::SceneObject& box);
// "Watch replay" on the win panel's box; the controls of the replay on the canvas.
void BuildReplay(engine::SceneObject& canvas, engine::SceneObject& panel, engine::SceneObject& box,
                 const RaceParts& parts);

} // namespace scenes
