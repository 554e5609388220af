#pragma once

// The controls page: every control the keys press, with its keys and pad inputs. Tapping a
// row and then pressing a key (or a pad button) rebinds that row, stored and in effect at
// once; a key another control has is refused with a toast. While a row waits for its key,
// the menu's focus navigation rests, so the arrows and Return can be bound too. Also the
// option that a finger drives as far as it sits up a pedal.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/input/control_bindings.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

#include <string>
#include <vector>

class ControlsMenu : public engine::Component {
public:
    struct Row {
        std::string control;
        engine::Ref<engine::Image> panel;
        engine::Ref<engine::Text> keys;
        engine::Ref<engine::Text> pads;
    };
    static constexpr engine::Color kRowColor{18, 22, 30, 215};
    static constexpr engine::Color kListeningColor{70, 60, 20, 235};

    std::vector<Row> rows; // filled by the page's builder, one per rebindable control
    engine::Ref<engine::FocusNavigator> navigator;
    engine::Ref<engine::Toggle> pedalTravel;

    void Listen(int row);
    void RestoreDefaults();
    void SetPedalTravel();
    // The row waiting for its key, or -1.
    int listening() const { return listening_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void TakeInput();
    void StopListening();
    void Apply(const engine::ControlDef& def);
    void ShowRows();

    engine::ControlDef def_;
    int listening_ = -1;
    bool resumeNavigator_ = false;
};
