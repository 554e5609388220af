/*
 * Keeps the held state of keys and pad inputs in one index space, keys first, and turns changes
 * into edges that last one frame. Presses and releases update the held state at once but only mark
 * pending edges; BeginFrame moves those into the arrays that readers query and clears them for the
 * next frame.
 */
#include "platform/input/input.h"

#include <algorithm>

namespace engine {
namespace {

// In the order of the Key enum, since a name's position is cast straight to its key.
constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Left", "Right", "Up", "Down", "Space", "Escape", "Return", "A",
    "D",    "S",     "W",  "H",    "F11",   "F12",    "R",
};

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    const auto it = std::find(kKeyNames.begin(), kKeyNames.end(), name);
    if (it == kKeyNames.end()) {
        return std::nullopt;
    }
    return static_cast<Key>(it - kKeyNames.begin());
}

std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

void Input::BeginFrame() {
    pressedThisFrame_ = pressedPending_;
    releasedThisFrame_ = releasedPending_;
    pressedPending_.fill(false);
    releasedPending_.fill(false);
}

void Input::Press(size_t index) {
    // A repeated press while held makes no new edge. A press and release between two frames leaves
    // both edges set with the key up, so a quick tap is still seen.
    if (!down_[index]) {
        down_[index] = true;
        pressedPending_[index] = true;
    }
}

void Input::Release(size_t index) {
    if (down_[index]) {
        down_[index] = false;
        releasedPending_[index] = true;
    }
}

void Input::PressKey(Key key) {
    Press(Index(key));
}

void Input::ReleaseKey(Key key) {
    Release(Index(key));
}

void Input::PressPad(PadInput pad) {
    Press(Index(pad));
}

void Input::ReleasePad(PadInput pad) {
    Release(Index(pad));
}

float Input::GetAxis(std::string_view name) const {
    return IsAxis(name) ? horizontal_ : 0.0f;
}

void Input::SetAxis(std::string_view name, float value) {
    if (IsAxis(name)) {
        horizontal_ = std::clamp(value, -1.0f, 1.0f);
    }
}

} // namespace engine
