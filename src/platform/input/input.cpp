#include "platform/input/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Left", "Right", "Up", "Down", "Space", "Escape", "Return",
    "A",    "D",     "S",  "W",    "H",     "F11",    "F12",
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

void Input::PressKey(Key key) {
    if (!down_[Index(key)]) {
        down_[Index(key)] = true;
        pressedPending_[Index(key)] = true;
    }
}

void Input::ReleaseKey(Key key) {
    if (down_[Index(key)]) {
        down_[Index(key)] = false;
        releasedPending_[Index(key)] = true;
    }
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
