/*
 * Translates SDL key codes into engine keys and runs the game controllers from SDL's events. Start
 * brings up the controller layer; Handle then opens pads as they are added, closes them as they
 * are removed, and passes buttons and triggers to PadStates, which merges the pads and drives the
 * bindings. The open handles belong to GameControllers, which closes them on removal or in its
 * destructor.
 */
#include "platform/input/sdl_input.h"

#include "platform/log/log.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace engine {
namespace {

// SDL's triggers read 0 at rest to this when fully pressed.
constexpr float kTriggerRange = 32767;

// Several SDL codes may map to one key: Return and the keypad's enter both give Key::Return, so
// the engine does not tell them apart.
struct KeyPair {
    SDL_Keycode sdl;
    Key key;
};

// Letters and digits go by their names; these are the others.
constexpr KeyPair kKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_SPACE, Key::Space},
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftCtrl},
    {SDLK_RCTRL, Key::RightCtrl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
    {SDLK_COMMA, Key::Comma},
    {SDLK_PERIOD, Key::Period},
    {SDLK_SLASH, Key::Slash},
    {SDLK_SEMICOLON, Key::Semicolon},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
};

struct PadPair {
    SDL_GameControllerButton sdl;
    PadInput pad;
};

constexpr PadPair kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadInput::A},
    {SDL_CONTROLLER_BUTTON_B, PadInput::B},
    {SDL_CONTROLLER_BUTTON_START, PadInput::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadInput::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadInput::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadInput::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadInput::DpadRight},
    {SDL_CONTROLLER_BUTTON_X, PadInput::X},
    {SDL_CONTROLLER_BUTTON_Y, PadInput::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadInput::Back},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PadInput::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PadInput::RightShoulder},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, PadInput::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PadInput::RightStick},
};

// Stick axes give none, so Handle takes their events without acting on them.
std::optional<PadInput> TriggerOf(Uint8 axis) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        return PadInput::LeftTrigger;
    }
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
        return PadInput::RightTrigger;
    }
    return std::nullopt;
}

// SDL answers no name for a pad it knows no name of.
std::string PadName(SDL_GameController* pad) {
    const char* name = SDL_GameControllerName(pad);
    return name != nullptr ? name : "a pad without a name";
}

} // namespace

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
        // SDL's letter codes are lowercase ASCII while the key names are uppercase, so SDLK_a
        // becomes "A"; digits pass through toupper unchanged. A name missing from the key table
        // gives none.
        const char name[] = {static_cast<char>(std::toupper(static_cast<int>(code))), '\0'};
        return KeyFromName(name);
    }
    for (const KeyPair& pair : kKeys) {
        if (pair.sdl == code) {
            return pair.key;
        }
    }
    return std::nullopt;
}

GameControllers::~GameControllers() {
    // Pads are closed while the controller layer still runs, before the subsystem is let go.
    for (SDL_GameController* pad : open_) {
        SDL_GameControllerClose(pad);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool GameControllers::Start() {
    // SDL counts subsystem starts, and the destructor quits only once, so a second call must not
    // start it again.
    if (started_) {
        return true;
    }
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        Log::Info(std::string("No game controllers: ") + SDL_GetError());
    }
    return started_;
}

void GameControllers::Rumble() {
    // Motor strengths run from 0 to 0xFFFF, so the low motor gets about 3/8 of full strength and
    // the high one about 5/8. A pad that cannot rumble makes the call fail, which is ignored.
    constexpr Uint16 kLowMotor = 0x6000;
    constexpr Uint16 kHighMotor = 0xA000;
    constexpr Uint32 kMilliseconds = 180;
    for (SDL_GameController* pad : open_) {
        SDL_GameControllerRumble(pad, kLowMotor, kHighMotor, kMilliseconds);
    }
}

bool GameControllers::Handle(const SDL_Event& event, ControlBindings& bindings) {
    switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED:
        // For an added pad `which` is a device index, good only for opening it; in the removal,
        // button and axis events it is the instance id, which stays the pad's while it is
        // connected. A pad that fails to open is skipped, but the event still counts as handled.
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            open_.push_back(pad);
            Log::Info("Game controller connected: " + PadName(pad));
        }
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(open_, [&](SDL_GameController* pad) {
            // Handles are matched by instance id, read from the joystick behind each one. The name
            // is logged before the close, as the handle is not valid afterwards.
            const bool gone =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which;
            if (gone) {
                Log::Info("Game controller disconnected: " + PadName(pad));
                SDL_GameControllerClose(pad);
            }
            return gone;
        });
        // A pad pulled out lets go of what it held, and of nothing another pad holds.
        states_.Remove(event.cdevice.which, bindings);
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        // A button without an entry in the table changes nothing, yet the event is still reported
        // as a controller's.
        for (const PadPair& pair : kPadButtons) {
            if (event.cbutton.button == pair.sdl) {
                states_.Button(event.cbutton.which, pair.pad, down, bindings);
            }
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (const std::optional<PadInput> trigger = TriggerOf(event.caxis.axis)) {
            // Scales SDL's integer to a share of the range: 32767 gives 1, and 16384 about 0.5.
            // The dead zone is left to the bindings, which see the merged value.
            states_.Trigger(event.caxis.which, *trigger,
                            static_cast<float>(event.caxis.value) / kTriggerRange, bindings);
        }
        return true;
    default:
        return false;
    }
}

} // namespace engine
