#pragma once

// Keys and game-pad inputs press the on-screen controls: a binding names the scene object of
// a UI control, and the input presses it through the same routing as a finger at its centre,
// so every rule of the controls holds for every device. A hidden or covered control cannot be
// pressed by a key either.

#include "platform/core/system.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_router.h"

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UiSystem;

struct KeyBinding {
    Key key;
    std::string control;
};

struct PadBinding {
    PadInput pad;
    std::string control;
};

// Which keys and pad inputs press which of the game's controls, named as their scene objects.
struct ControlDef {
    std::vector<KeyBinding> keys;
    std::vector<PadBinding> pads;
    // Tapped when the window loses focus; empty, or not shown: game time stops until focus
    // comes back.
    std::string focusLossControl;
};

class ControlBindings : public System {
public:
    ControlBindings(Input& input, UiSystem& ui, const ControlDef& def);

    std::string_view focusLossControl() const { return focusLossControl_; }
    // Whether the key's (or pad input's) binding pressed its control this frame: menus leave
    // such a key to its control.
    bool PressedControl(Key key) const { return pressedControl_[static_cast<size_t>(key)]; }
    bool PressedControl(PadInput pad) const {
        return pressedControl_[static_cast<size_t>(PadSource(pad))];
    }

    // Developer flag: the arrows and A / D also drive the raw "Horizontal" axis.
    bool keyboardAxis = false;

    // Keys pressed or released since the last frame press or release their controls; runs
    // after Input's frame begin.
    void OnFrameBegin() override;
    void PadChanged(PadInput pad, bool down);
    // An analog pad input (a trigger) at `raw` of its range, 0..1: past a small dead zone it
    // holds its control, pressed as far as the trigger has gone.
    void PadTravel(PadInput pad, float raw);

    // The keys and pad inputs of the controls, replaced at once; a key held now lets go of
    // its control.
    void Rebind(const ControlDef& def);
    const ControlDef& def() const { return def_; }

private:
    struct Binding {
        int source; // key index, or the pad's after the keys
        std::string control;
    };
    static constexpr int kKeyCount = static_cast<int>(Key::Count);
    static constexpr int kSourceCount = kKeyCount + static_cast<int>(PadInput::Count);
    static int PadSource(PadInput pad) { return kKeyCount + static_cast<int>(pad); }
    void Hold(int source, bool down, float travel = -1);
    static PointerId PointerFor(int source);

    Input& input_;
    UiSystem& ui_;
    std::vector<Binding> bindings_;
    ControlDef def_;
    std::string focusLossControl_;
    std::bitset<kSourceCount> pressedControl_;
    std::bitset<kSourceCount> pressedControlPending_; // pads change between frames
};

} // namespace engine
