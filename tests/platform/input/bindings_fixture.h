#pragma once

// The UI fixture with keys and pad inputs bound by a def, the systems in a game's frame order.

#include "../ui/ui_fixture.h"

#include "platform/input/control_bindings.h"
#include "platform/input/input.h"

class BindingsFixture : public UiFixture {
protected:
    explicit BindingsFixture(const engine::ControlDef& def) : bindings(input, ui, def) {
        // Input first, as in the game: the bindings read this frame's key changes.
        h.engine.RemoveSystem(ui);
        h.engine.AddSystem(input);
        h.engine.AddSystem(bindings);
        h.engine.AddSystem(ui);
    }
    void SetKey(engine::Key key, bool down) {
        down ? input.PressKey(key) : input.ReleaseKey(key);
        h.Frames(1);
    }

    engine::Input input;
    engine::ControlBindings bindings;
};
