/*
 * Rebinding runs as a small state machine around `listening_`. Listen marks a row and switches the
 * focus navigator off, Update then polls for input each frame, and TakeInput tries the first key
 * or pad button on the row's control. An accepted change is stored and goes through Apply, which
 * updates the page's copy, the live bindings and the rows.
 */
#include "menus/controls_menu.h"

#include "state/keys.h"
#include "state/player_bindings.h"
#include "state/store.h"

#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"
#include "platform/ui/toast.h"

#include <string>

namespace {

constexpr std::string_view kWaiting = "Press a key or pad button";

} // namespace

void ControlsMenu::Start() {
    const engine::ControlBindings* bindings = engine().services().Find<engine::ControlBindings>();
    // Live bindings come before stored ones, so the rows show what is in effect.
    def_ = bindings != nullptr ? bindings->def() : controls::Stored(StoreOf(engine()));
    ShowRows();
    const engine::Settings* store = StoreOf(engine());
    if (pedalTravel && store != nullptr) {
        pedalTravel->SetIsOn(store->GetInt(keys::PedalTravel) == keys::On);
    }
}

void ControlsMenu::Listen(int row) {
    // Tapping the waiting row again cancels the wait, as does a row out of range.
    if (row < 0 || row >= static_cast<int>(rows.size()) || row == listening_) {
        StopListening();
        return;
    }
    listening_ = row;
    // Drops a resume still pending from an earlier wait, since the navigator must stay off during
    // this one.
    resumeNavigator_ = false;
    if (navigator) {
        navigator->SetEnabled(false);
    }
    ShowRows();
}

void ControlsMenu::Update() {
    // Checked before TakeInput, so a wait that ends in this Update gives the navigator back in the
    // next one.
    if (resumeNavigator_) {
        resumeNavigator_ = false;
        if (navigator && listening_ < 0) {
            navigator->SetEnabled(true);
        }
    }
    // Return and the pad's A tap a row as they come up, so the next key down is the new one.
    if (listening_ >= 0) {
        TakeInput();
    }
}

void ControlsMenu::TakeInput() {
    const engine::Input* input = engine().services().Find<engine::Input>();
    if (input == nullptr) {
        return;
    }
    const std::optional<engine::Key> key = input->FirstKeyDown();
    // A key wins over a pad button pressed in the same frame, so past the check below exactly one
    // of the two is set.
    const std::optional<engine::PadInput> pad = key ? std::nullopt : input->FirstPadDown();
    if (!key && !pad) {
        return;
    }
    // Copied while `listening_` still names the row; StopListening below sets it to -1.
    const std::string control = rows[static_cast<size_t>(listening_)].control;
    const std::string name(key ? engine::KeyName(*key) : engine::PadInputName(*pad));
    // Tried on a copy, so a Taken or Reserved result leaves `def_` as it was.
    engine::ControlDef def = def_;
    const controls::Rebinding result =
        key ? controls::BindKey(def, control, *key) : controls::BindPad(def, control, *pad);
    StopListening();
    if (result.outcome == controls::Outcome::Taken) {
        engine::Toast::Show(engine(), name + " already presses " + result.holder);
        return;
    }
    if (result.outcome == controls::Outcome::Reserved) {
        engine::Toast::Show(engine(), name + " stays the window's key");
        return;
    }
    if (engine::Settings* store = StoreOf(engine())) {
        controls::Save(*store, def, control);
    }
    Apply(def);
}

void ControlsMenu::RestoreDefaults() {
    StopListening();
    engine::Settings* store = StoreOf(engine());
    // Without a store the bindings stay as they are, though a waiting row has already stopped
    // waiting.
    if (store == nullptr) {
        return;
    }
    Apply(controls::RestoreDefaults(*store));
    engine::Toast::Show(engine(), "Default controls restored");
}

void ControlsMenu::SetPedalTravel() {
    engine::Settings* store = StoreOf(engine());
    if (pedalTravel && store != nullptr) {
        store->SetInt(keys::PedalTravel, pedalTravel->isOn() ? keys::On : keys::Off);
    }
}

void ControlsMenu::Apply(const engine::ControlDef& def) {
    def_ = def;
    if (auto* bindings = engine().services().Find<engine::ControlBindings>()) {
        bindings->Rebind(def_);
    }
    ShowRows();
}

void ControlsMenu::StopListening() {
    if (listening_ >= 0) {
        listening_ = -1;
        resumeNavigator_ = true; // next frame, so this frame's key does not move the focus
    }
    ShowRows();
}

// Switches the navigator on at once instead of through `resumeNavigator_`, which needs another
// Update to act.
void ControlsMenu::OnDisable() {
    listening_ = -1;
    if (navigator) {
        navigator->SetEnabled(true);
    }
}

void ControlsMenu::ShowRows() {
    for (size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        // At -1 `listening_` matches no index, so every row shows its bindings.
        const bool waiting = static_cast<int>(i) == listening_;
        if (row.panel) {
            row.panel->color = waiting ? kListeningColor : kRowColor;
        }
        if (row.keys) {
            row.keys->text =
                waiting ? std::string(kWaiting) : controls::KeysText(def_, row.control);
        }
        if (row.pads) {
            row.pads->text = waiting ? std::string() : controls::PadsText(def_, row.control);
        }
    }
}
