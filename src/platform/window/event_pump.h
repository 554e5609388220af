#pragma once

// The window's events at the start of every frame: quitting, resizing, focus, keys, the mouse,
// fingers and game controllers. Losing focus (or the app going to the background) pauses the
// game as its own pause control would: it taps the bindings' focus-loss control when one is
// shown, else it stops game time until focus comes back. The controllers start once the first
// frame is on the screen: looking for pads takes a millisecond the first picture need not wait
// for.

#include "platform/core/system.h"
#include "platform/core/vec.h"
#include "platform/device/screen_capture.h"
#include "platform/input/sdl_input.h"

#include <SDL.h>

#include <functional>

namespace engine {

class ControlBindings;
class Engine;
class Input;
class UiSystem;
class Window;

struct EventTargets {
    Engine& engine;
    Window& window;
    Input& input;
    UiSystem& ui;
    ControlBindings& bindings;
    ScreenCapture& capture;
    CaptureDef captures; // where F12 saves
    // The renderer's textures are gone (a lost device, render targets reset): whatever keeps
    // textures forgets them, to make them again.
    std::function<void()> texturesLost;
};

class EventPump : public System {
public:
    explicit EventPump(EventTargets targets) : t_(std::move(targets)) {}
    void OnFrameBegin() override;
    void OnFrameEnd() override;
    void Handle(const SDL_Event& event);
    GameControllers& controllers() { return controllers_; }

private:
    void Key(const SDL_KeyboardEvent& key);
    void Mouse(const SDL_Event& event);
    Vec2 ToPixels(int x, int y) const;
    void Finger(const SDL_TouchFingerEvent& finger);
    void FocusLost();
    void FocusGained();

    EventTargets t_;
    GameControllers controllers_;
    bool controllersStarted_ = false;
    bool stoppedTime_ = false;
    float scaleBeforeStop_ = 1;
};

} // namespace engine
