/*
 * Hides the race controls as the scene wakes and again at the race end. There pointLoadBubble
 * records the win at once, waits, and opens the win panel only if this component still exists.
 * References are tested before use, so a scene may leave them unset.
 */
#include "race/bubble_load.h"

#include "race/active_level.h"
#include "race/game_manager.h"
#include "race/start_point.h"

#include "platform/core/scene_object.h"

#include <string>

void BubbleLoad::Awake() {
    instance = this;
    if (levelText) {
        levelText->SetActive(true);
    }
    OnCheckDisableObj();
}

void BubbleLoad::SetControls(bool shown) {
    // Empty slots in the list are passed over, so one missing control does not stop the others
    // from switching.
    for (const auto& control : UiObject) {
        if (control) {
            control->SetActive(shown);
        }
    }
}

void BubbleLoad::OnCheckDisableObj() {
    SetControls(false);
}

void BubbleLoad::OnCheckEnableObj() {
    SetControls(true);
}

// Owned by the race manager, so the wait may outlive nothing but the scene; the handle tells
// whether this component is still there.
engine::Sequence BubbleLoad::pointLoadBubble() {
    const engine::Ref<BubbleLoad> self(this);
    OnCheckDisableObj();
    RecordTheWin();
    co_await engine::Seconds{kWinPanelDelay};
    if (self) {
        self->OpenWinPanel();
    }
}

void BubbleLoad::RecordTheWin() {
    if (active_Level) {
        active_Level->UnlockNextLevel();
    }
    if (Back_Data) {
        Back_Data->SetActive(false);
    }
}

void BubbleLoad::OpenWinPanel() {
    if (active_Level) {
        active_Level->Stopsound();
    }
    if (GameManager && GameManager->youWinMenu) {
        GameManager->youWinMenu->SetActive(true);
    }
    if (coin_textWin) {
        // Read after the wait, so coins counted during those three seconds are in the total shown.
        coin_textWin->text = std::to_string(_coinCount1);
    }
    if (StartPoint::instance) {
        StartPoint::instance->ControlDestroye();
    }
}
