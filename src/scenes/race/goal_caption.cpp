/*
 * Builds the two caption lines at the top of the race and fades them by the time they have been
 * shown. BuildGoalCaption shares the same texts between the level component and GoalCaption, whose
 * Start then replaces the goal's wording. Update counts the seconds and switches the object off
 * when the fade ends.
 */
#include "scenes/race/goal_caption.h"

#include "scenes/art/palette.h"
#include "scenes/ui/ui_kit.h"

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <utility>

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Place;

constexpr engine::Color kOutline{20, 24, 34, 255};

// Sets the alpha outright and does not scale the old one, so calling it on its own result each
// frame does not compound. The opacity must lie in 0 to 1 to fit the byte: 0.5 gives 127.
engine::Color Faded(engine::Color c, float opacity) {
    c.a = static_cast<uint8_t>(255 * opacity);
    return c;
}

// A line across the captions' width, so that it narrows with them on a narrow screen.
SceneObject& Line(SceneObject& captions, std::string name, float below, float height) {
    // The width of 0 is added to the span of the anchors set below, which makes the line as wide
    // as its parent.
    SceneObject& line = Place(captions, std::move(name), ui::kTop, {0, -below}, {0, height});
    auto& rect = *line.GetComponent<engine::RectTransform>();
    rect.anchorMin = {0, 1};
    rect.anchorMax = {1, 1};
    return line;
}

engine::Text& Outlined(engine::Text& text) {
    text.outlineColor = kOutline;
    // Update fades the fill and the outline but not the shadow, so the shadow is clear from the
    // start.
    text.shadowColor = {0, 0, 0, 0};
    return text;
}

} // namespace

std::string GoalCaption::Wording(int32_t distance) {
    return "Goal: " + std::to_string(distance) + " m";
}

float GoalCaption::Opacity(float shownSeconds) {
    // Full up to 4 s, 0.75 at 4.25 s and 0 from 5 s on; the clamp covers the time before and after
    // the fade.
    return 1 - std::clamp((shownSeconds - kHoldSeconds) / kFadeSeconds, 0.0f, 1.0f);
}

void GoalCaption::Start() {
    if (level && goal) {
        // Used as an index as it stands, so racedLevel must be set and within LevelDistance by
        // now.
        const auto raced = static_cast<size_t>(level->racedLevel);
        goal->text = Wording(level->LevelDistance[raced]);
    }
}

void GoalCaption::Update() {
    shown_ += time().deltaTime;
    const float opacity = Opacity(shown_);
    for (engine::Text* text : {title.get(), goal.get()}) {
        if (text != nullptr) {
            text->color = Faded(text->color, opacity);
            text->outlineColor = Faded(text->outlineColor, opacity);
        }
    }
    if (opacity <= 0) {
        gameObject().SetActive(false);
    }
}

// The level component words the goal caption its own way; the caption rewords it as a goal.
SceneObject& BuildGoalCaption(SceneObject& canvas, Active_Level& level, BubbleLoad& bubble) {
    SceneObject& captions = Place(canvas, "Level Captions", ui::kTop, {0, -110 - ui::BannerBand()},
                                  {600, GoalCaption::kCaptionsHeight});
    auto& title = Outlined(Label(Line(captions, "Level", 0, 44), "", 36));
    // Starts 46 down and is 40 high, ending at 86, which is kCaptionsHeight.
    auto& goal = Outlined(Label(Line(captions, "Goal", 46, 40), "", 30));
    level.Level_text = title;
    level.LevelText = goal;
    auto& caption = captions.AddComponent<GoalCaption>();
    caption.level = level;
    caption.title = title;
    caption.goal = goal;
    // Hidden at first; BubbleLoad gets the object as its levelText.
    captions.SetActive(false);
    bubble.levelText = captions;
    return captions;
}

} // namespace scenes
