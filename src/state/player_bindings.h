#pragma once

// The player's own keys and pad inputs for the game's controls, kept in the settings store
// over the defaults of `controls::Bindings()`. A key or pad input presses one control only:
// binding one that another control has is refused, and F11 and F12 stay the window's.

#include "platform/input/control_bindings.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Settings;
}

namespace controls {

// The controls that keys press, in the order of the defaults.
std::vector<std::string> Rebindable(const engine::ControlDef& def);

// The defaults with what the player stored; none, the defaults alone. A stored input that an
// earlier control has, or that would leave a control with none, is left out (and logged).
engine::ControlDef Stored(const engine::Settings* store);

enum class Outcome { Bound, Taken, Reserved };
struct Rebinding {
    Outcome outcome;
    std::string holder; // the control that has the key, when taken
};

// `control` is pressed by `key` (or `pad`) alone from now on, unless another control has it.
Rebinding BindKey(engine::ControlDef& def, std::string_view control, engine::Key key);
Rebinding BindPad(engine::ControlDef& def, std::string_view control, engine::PadInput pad);

// Stores the control's keys and pad inputs as `def` has them.
void Save(engine::Settings& store, const engine::ControlDef& def, std::string_view control);
// Every control back to its defaults, in the store too.
engine::ControlDef RestoreDefaults(engine::Settings& store);

// "Right, D"; "RT"; "None" when there is none.
std::string KeysText(const engine::ControlDef& def, std::string_view control);
std::string PadsText(const engine::ControlDef& def, std::string_view control);

} // namespace controls
