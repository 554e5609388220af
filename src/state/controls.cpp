/*
 * Builds the default table afresh on each call, with every input listed once. The order of the
 * keys matters: it sets which control claims its stored inputs first, Gas before Brake, then Jump,
 * Pause and Reset.
 */
#include "state/controls.h"

#include <string>

namespace controls {

engine::ControlDef Bindings() {
    using engine::Key;
    using engine::PadInput;
    const std::string gas(Gas), brake(Brake), jump(Jump), pause(Pause), reset(Reset);
    engine::ControlDef def;
    def.keys = {{Key::Right, gas},  {Key::D, gas},        {Key::Left, brake}, {Key::A, brake},
                {Key::Space, jump}, {Key::Escape, pause}, {Key::R, reset}};
    def.pads = {{PadInput::RightTrigger, gas},
                {PadInput::LeftTrigger, brake},
                {PadInput::A, jump},
                {PadInput::Start, pause},
                {PadInput::Y, reset}};
    def.focusLossControl = pause;
    return def;
}

} // namespace controls
