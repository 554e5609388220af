/*
 * Merges several pads into one stream of input for ControlBindings. Each pad's raw values are
 * stored under its number, and a change is reported from the furthest value across the pads, so
 * bindings never learn which pad acted. A button is passed on only when the merged state flips, a
 * trigger on each change.
 */
#include "platform/input/pad_states.h"

#include <algorithm>

namespace engine {
namespace {

bool IsTrigger(PadInput input) {
    return input == PadInput::LeftTrigger || input == PadInput::RightTrigger;
}

size_t Index(PadInput input) {
    return static_cast<size_t>(input);
}

} // namespace

std::vector<PadStates::State>::iterator PadStates::Find(int pad) {
    return std::find_if(states_.begin(), states_.end(),
                        [&](const State& s) { return s.pad == pad; });
}

float PadStates::Furthest(PadInput input) const {
    float furthest = 0;
    for (const State& s : states_) {
        furthest = std::max(furthest, s.raw[Index(input)]);
    }
    return furthest;
}

void PadStates::Set(int pad, PadInput input, float raw, ControlBindings& bindings) {
    auto it = Find(pad);
    if (it == states_.end()) {
        it = states_.insert(it, State{pad});
    }
    // Taken before the new value is stored, as Tell needs the old merged state to spot a flip.
    const bool held = Furthest(input) > 0;
    it->raw[Index(input)] = raw;
    Tell(input, held, bindings);
}

// The bindings hear of the input as all pads together hold it.
void PadStates::Tell(PadInput input, bool held, ControlBindings& bindings) const {
    // With a trigger at 0.4 on one pad and 0.9 on another, bindings hear 0.9; if the second pad
    // goes away, they hear 0.4. A button held on both stays held when one lets go, and nothing is
    // sent.
    const float furthest = Furthest(input);
    if (IsTrigger(input)) {
        bindings.PadTravel(input, furthest);
    } else if ((furthest > 0) != held) {
        bindings.PadChanged(input, furthest > 0);
    }
}

void PadStates::Button(int pad, PadInput input, bool down, ControlBindings& bindings) {
    Set(pad, input, down ? 1.0f : 0.0f, bindings);
}

void PadStates::Trigger(int pad, PadInput input, float raw, ControlBindings& bindings) {
    Set(pad, input, raw, bindings);
}

void PadStates::Remove(int pad, ControlBindings& bindings) {
    const auto it = Find(pad);
    if (it == states_.end()) {
        return;
    }
    // Copied because the erase invalidates the iterator, and the erase must come first so that
    // Furthest no longer counts this pad.
    const State gone = *it;
    states_.erase(it);
    for (size_t i = 0; i < gone.raw.size(); ++i) {
        if (gone.raw[i] > 0) {
            Tell(static_cast<PadInput>(i), true, bindings);
        }
    }
}

} // namespace engine
