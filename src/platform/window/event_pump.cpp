/*
 * Drains SDL's queue at the start of a frame and turns each event into a call on the input, the
 * pointer router, the window or the engine. Controllers see an event first, and what they take
 * goes no further. Mouse and finger positions are both converted to the screen pixels the UI
 * layout uses. Focus changes and the app's moves to and from the background share one pair of
 * handlers.
 */
#include "platform/window/event_pump.h"

#include "platform/core/engine.h"
#include "platform/input/control_bindings.h"
#include "platform/input/input.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

#include <chrono>

namespace engine {
namespace {

// The mouse is one pointer; fingers use their own ids, which SDL keeps apart from this.
constexpr PointerId kMousePointer = -1;
// Differs from the mouse's id, so the tap made on losing focus is not mixed up with a mouse press
// in progress.
constexpr PointerId kFocusPointer = -2;

} // namespace

// The screen size is set before any event is handled, because ToPixels and Finger scale positions
// by it.
void EventPump::OnFrameBegin() {
    t_.ui.SetScreenSize(
        {static_cast<float>(t_.window.PixelWidth()), static_cast<float>(t_.window.PixelHeight())});
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
    }
}

void EventPump::OnFrameEnd() {
    if (!controllersStarted_) {
        controllersStarted_ = true;
        controllers_.Start();
    }
}

void EventPump::Handle(const SDL_Event& event) {
    if (controllers_.Handle(event, t_.bindings)) {
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
        t_.engine.quitRequested = true;
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Key(event.key);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
        Mouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
        Finger(event.tfinger);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            FocusLost();
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            FocusGained();
        }
        break;
    // One departure may bring both this and a lost window focus. If the first stopped time, the
    // second finds a time scale of 0 and changes nothing more.
    case SDL_APP_WILLENTERBACKGROUND:
        FocusLost();
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        FocusGained();
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // Calling an empty std::function would throw, so the callback may be left unset.
        if (t_.texturesLost) {
            t_.texturesLost();
        }
        break;
    default:
        break;
    }
}

void EventPump::Key(const SDL_KeyboardEvent& key) {
    const auto mapped = KeyFromSdl(key.keysym.sym);
    // Repeats of a held key are dropped, so holding F11 switches fullscreen once rather than back
    // and forth.
    if (!mapped || key.repeat != 0) {
        return;
    }
    if (key.type == SDL_KEYUP) {
        t_.input.ReleaseKey(*mapped);
        return;
    }
    t_.input.PressKey(*mapped);
    if (*mapped == Key::F11) {
        t_.window.ToggleFullscreen();
    } else if (*mapped == Key::F12) {
        t_.capture.RequestUnique(CaptureFilePath(t_.captures, std::chrono::system_clock::now()));
    }
}

void EventPump::Mouse(const SDL_Event& event) {
    // SDL puts `which` at the same place in motion and button events, so this one read serves
    // both.
    if (event.button.which == SDL_TOUCH_MOUSEID) {
        return; // made up from a finger, which is routed as one
    }
    PointerRouter& router = t_.ui.pointers();
    if (event.type == SDL_MOUSEMOTION) {
        router.Move(kMousePointer, ToPixels(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 at = ToPixels(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        router.Down(kMousePointer, at);
    } else {
        router.Up(kMousePointer, at);
    }
}

Vec2 EventPump::ToPixels(int x, int y) const {
    // On high-density screens the mouse moves in window points, not pixels.
    int w = 0, h = 0;
    SDL_GetWindowSize(t_.window.handle(), &w, &h);
    const Vec2 size = t_.ui.screenSize();
    // In a window 1280 points wide with 2560 pixels across, the factor is 2 and x = 100 becomes
    // 200. A window size of 0 gives a factor of 1 instead of a division by zero.
    const float sx = w > 0 ? size.x / static_cast<float>(w) : 1;
    const float sy = h > 0 ? size.y / static_cast<float>(h) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void EventPump::Finger(const SDL_TouchFingerEvent& finger) {
    const Vec2 size = t_.ui.screenSize();
    // SDL gives finger positions as fractions of the window: 0.5 across a 1280 pixel screen is
    // 640.
    const Vec2 at{finger.x * size.x, finger.y * size.y};
    // Finger ids are small and never negative, so they cannot meet the virtual pointers.
    const PointerId id = finger.fingerId;
    PointerRouter& router = t_.ui.pointers();
    if (finger.type == SDL_FINGERDOWN) {
        router.Down(id, at);
    } else if (finger.type == SDL_FINGERUP) {
        router.Up(id, at);
    } else {
        router.Move(id, at);
    }
}

void EventPump::FocusLost() {
    // The player may never come back: the store's last writes are made durable now.
    if (Settings* settings = t_.engine.services().Find<Settings>()) {
        settings->Flush();
    }
    // This comes after the flush, so settings are written even when paused. It also keeps a scale
    // of 0 from being saved as the one to return to.
    if (t_.engine.time().timeScale == 0) {
        return; // already paused
    }
    const std::string_view control = t_.bindings.focusLossControl();
    // The press fails when the control is not in the layout or the router holds nothing after it;
    // then time is stopped directly. After a successful tap stoppedTime_ stays false, so regaining
    // focus does not undo what the control did.
    if (!control.empty() && t_.ui.PressNamed(kFocusPointer, control)) {
        t_.ui.ReleaseVirtual(kFocusPointer);
        return;
    }
    if (!stoppedTime_) {
        stoppedTime_ = true;
        scaleBeforeStop_ = t_.engine.time().timeScale;
        t_.engine.time().timeScale = 0;
    }
}

// Only a stop made by FocusLost is undone: a game running at 0.5 goes to 0 and comes back at 0.5.
void EventPump::FocusGained() {
    if (stoppedTime_) {
        stoppedTime_ = false;
        t_.engine.time().timeScale = scaleBeforeStop_;
    }
}

} // namespace engine
