#pragma once

// Several game pads press the same controls: an input is held while any pad holds it, a
// trigger goes as far as the pad that presses it furthest, and a pad that goes away lets go of
// its own inputs only.

#include "platform/input/control_bindings.h"
#include "platform/input/input.h"

#include <array>
#include <vector>

namespace engine {

class PadStates {
public:
    // `pad` is any number that stays the pad's while it is plugged in.
    void Button(int pad, PadInput input, bool down, ControlBindings& bindings);
    // `raw` is the trigger's share of its travel, 0..1.
    void Trigger(int pad, PadInput input, float raw, ControlBindings& bindings);
    void Remove(int pad, ControlBindings& bindings);

private:
    struct State {
        int pad;
        std::array<float, static_cast<size_t>(PadInput::Count)> raw{}; // a button: 0 or 1
    };
    std::vector<State>::iterator Find(int pad);
    float Furthest(PadInput input) const;
    void Set(int pad, PadInput input, float raw, ControlBindings& bindings);
    // `held`: whether any pad held the input before the change.
    void Tell(PadInput input, bool held, ControlBindings& bindings) const;

    std::vector<State> states_;
};

} // namespace engine
