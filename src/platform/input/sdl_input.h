#pragma once

// SDL's keyboard and game-controller events in the engine's terms.

#include "platform/input/control_bindings.h"
#include "platform/input/input.h"
#include "platform/input/pad_states.h"

#include <SDL.h>

#include <optional>
#include <vector>

namespace engine {

std::optional<Key> KeyFromSdl(SDL_Keycode code);

// Opens game controllers as they are plugged in and turns their triggers and buttons into
// control presses: a trigger past its dead zone holds its control as far as it is pressed. Each
// pad's inputs are its own, so pulling one out lets go of nothing another pad holds.
class GameControllers {
public:
    GameControllers() = default;
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Starts SDL's controller layer; the pads already plugged in then arrive as plug-in events.
    // False, with SDL's reason in the log, when it cannot start: the game plays on without pads.
    bool Start();
    // True when the event was a controller's.
    bool Handle(const SDL_Event& event, ControlBindings& bindings);
    int count() const { return static_cast<int>(open_.size()); }
    // A short buzz on every connected controller that has motors.
    void Rumble();

private:
    std::vector<SDL_GameController*> open_;
    PadStates states_;
    bool started_ = false;
};

} // namespace engine
