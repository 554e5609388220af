#pragma once

// The level's name and goal over the race as it opens ("Level 1", "Goal: 250 m"), outlined so
// that they read on the palest sky, fading out once the player has had time to read them.

#include "race/active_level.h"
#include "race/bubble_load.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <string>

namespace scenes {

class GoalCaption : public engine::Component {
public:
    static constexpr float kHoldSeconds = 4;
    static constexpr float kFadeSeconds = 1;
    static constexpr float kCaptionsHeight = 86; // the level's line over the goal's

    engine::Ref<Active_Level> level;
    engine::Ref<engine::Text> title, goal;

    static std::string Wording(int32_t distance);
    // 1 while the caption is held, then down to 0 over the fade.
    static float Opacity(float shownSeconds);

protected:
    void Start() override;
    void Update() override;

private:
    float shown_ = 0;
};

// Returns the captions' object.
engine::SceneObject& BuildGoalCaption(engine::SceneObject& canvas, Active_Level& level,
                                      BubbleLoad& bubble);

} // namespace scenes
