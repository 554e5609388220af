#include "platform/input/sdl_input.h"

#include "platform/log/log.h"

#include <algorithm>

namespace engine {
namespace {

// Half of SDL's trigger range.
constexpr int kTriggerThreshold = 16384;

struct KeyPair {
    SDL_Keycode sdl;
    Key key;
};

constexpr KeyPair kKeys[] = {
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right}, {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_SPACE, Key::Space}, {SDLK_ESCAPE, Key::Escape},
    {SDLK_RETURN, Key::Return}, {SDLK_a, Key::A},         {SDLK_d, Key::D},
    {SDLK_s, Key::S},           {SDLK_w, Key::W},         {SDLK_F11, Key::F11},
    {SDLK_F12, Key::F12},       {SDLK_h, Key::H},         {SDLK_r, Key::R},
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
    {SDL_CONTROLLER_BUTTON_Y, PadInput::Y},
};

} // namespace

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    for (const KeyPair& pair : kKeys) {
        if (pair.sdl == code) {
            return pair.key;
        }
    }
    return std::nullopt;
}

GameControllers::~GameControllers() {
    for (SDL_GameController* pad : open_) {
        SDL_GameControllerClose(pad);
    }
}

void GameControllers::Rumble() {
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
        if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
            open_.push_back(pad);
            Log::Info(std::string("Game controller connected: ") + SDL_GameControllerName(pad));
        }
        return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        std::erase_if(open_, [&](SDL_GameController* pad) {
            const bool gone =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == event.cdevice.which;
            if (gone) {
                SDL_GameControllerClose(pad);
            }
            return gone;
        });
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
        for (const PadPair& pair : kPadButtons) {
            if (event.cbutton.button == pair.sdl) {
                bindings.PadChanged(pair.pad, down);
            }
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
            Trigger(PadInput::LeftTrigger, event.caxis.value, bindings);
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT) {
            Trigger(PadInput::RightTrigger, event.caxis.value, bindings);
        }
        return true;
    default:
        return false;
    }
}

void GameControllers::Trigger(PadInput pad, int value, ControlBindings& bindings) {
    bool& held = triggerDown_[pad == PadInput::LeftTrigger ? 0 : 1];
    const bool down = value >= kTriggerThreshold;
    if (down != held) {
        held = down;
        bindings.PadChanged(pad, down);
    }
}

} // namespace engine
