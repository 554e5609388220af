/*
 * Holds one working layout for the current screen size and copies it onto the scene's rects. Start
 * runs Update, which reloads whenever the UI system reports a size other than the one held. A drag
 * calls Begin once, then Drag for each movement, then End, and only End stores the result. Mirror
 * and ResetLayout change the layout, store it and redraw it in one go.
 */
#include "menus/touch_layout_editor.h"

#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

namespace {

using engine::UiRect;
using engine::Vec2;

// A resize moves only the max corner, so the min corner stays put as the control grows; a move
// shifts both corners and keeps the size.
UiRect Changed(const UiRect& from, bool resize, Vec2 moved, float width) {
    UiRect r = from;
    if (resize) {
        r.max = r.max + moved;
    } else {
        r.min = r.min + moved;
        r.max = r.max + moved;
    }
    return touch_layout::KeptInside(r, width);
}

} // namespace

engine::Settings* TouchLayoutEditor::Store() {
    return engine().services().Find<engine::Settings>();
}

void TouchLayoutEditor::Start() {
    if (oneButton) {
        const engine::Settings* settings = Store();
        // With no settings store, or with nothing stored under the key, the toggle starts off.
        oneButton->SetIsOn(settings != nullptr &&
                           settings->GetInt(keys::OneButton, keys::Off) == keys::On);
    }
    Update();
}

// A window resized mid-edit shows the layout of its new aspect.
void TouchLayoutEditor::Update() {
    const auto* ui = engine().services().Find<engine::UiSystem>();
    if (ui != nullptr && !(ui->screenSize() == screen_)) {
        // The new size must be set before Load, which picks the layout by it and derives the
        // default's width from it.
        screen_ = ui->screenSize();
        Load();
    }
}

void TouchLayoutEditor::Load() {
    const engine::Settings* settings = Store();
    layout_ = settings != nullptr ? touch_layout::Load(*settings, screen_)
                                  : touch_layout::Default(Width());
    Show();
}

void TouchLayoutEditor::Save() {
    if (engine::Settings* settings = Store()) {
        touch_layout::Store(*settings, screen_, layout_);
    }
}

void TouchLayoutEditor::Show() {
    for (size_t i = 0; i < controls.size(); ++i) {
        if (engine::RectTransform* rect = controls[i].get()) {
            // With anchors and pivot at the parent's zero corner, the rect's min is its position
            // and its full size is its sizeDelta.
            rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
            rect->anchoredPosition = layout_.rects[i].min;
            rect->sizeDelta = layout_.rects[i].Size();
        }
    }
    if (area) {
        const UiRect r = touch_layout::Area(Width());
        area->anchorMin = area->anchorMax = area->pivot = {0, 0};
        area->anchoredPosition = r.min;
        area->sizeDelta = r.Size();
    }
}

void TouchLayoutEditor::Mirror() {
    layout_ = touch_layout::Mirrored(layout_, Width());
    Save();
    Show();
}

void TouchLayoutEditor::ResetLayout() {
    layout_ = touch_layout::Default(Width());
    Save();
    Show();
}

void TouchLayoutEditor::Open(engine::Engine& engine) {
    cameFrom = engine.scenes().ActiveSceneName();
    engine.scenes().LoadScene(scene_names::TouchControls);
}

void TouchLayoutEditor::Done() {
    // The name is empty when the scene was reached without Open, and Settings then stands in.
    engine().scenes().LoadScene(cameFrom.empty() ? scene_names::Settings : cameFrom);
}

void TouchLayoutEditor::SetOneButton() {
    if (engine::Settings* settings = Store(); settings && oneButton) {
        settings->SetInt(keys::OneButton, oneButton->isOn() ? keys::On : keys::Off);
    }
}

void TouchLayoutEditor::Begin() {
    atDragStart_ = layout_;
}

// Straight to the finger if that is clear, else along one axis only, else where it was.
void TouchLayoutEditor::Drag(int control, bool resize, Vec2 moved) {
    // The movement is counted from the start of the drag, so it is added to the rect saved by
    // Begin; adding it to the current one would count earlier movement again.
    const UiRect& from = atDragStart_.rects[static_cast<size_t>(control)];
    // For a movement of {30, 10} the tries are {30, 10}, {30, 0} and {0, 10}. If none is clear,
    // the control keeps the last rect accepted, not the one it started with.
    for (const Vec2 step : {moved, Vec2{moved.x, 0}, Vec2{0, moved.y}}) {
        const UiRect r = Changed(from, resize, step, Width());
        if (touch_layout::ClearOfOthers(layout_, control, r)) {
            layout_.rects[static_cast<size_t>(control)] = r;
            Show();
            return;
        }
    }
}

void TouchLayoutEditor::End() {
    Save();
}
