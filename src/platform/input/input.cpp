#include "platform/input/input.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::array<std::string_view, static_cast<size_t>(Key::Count)> kKeyNames = {
    "Left",  "Right", "Up",   "Down",  "Space",  "Escape", "Return",    "A",     "D",      "S",
    "W",     "H",     "F11",  "F12",   "B",      "C",      "E",         "F",     "G",      "I",
    "J",     "K",     "L",    "M",     "N",      "O",      "P",         "Q",     "R",      "T",
    "U",     "V",     "X",    "Y",     "Z",      "0",      "1",         "2",     "3",      "4",
    "5",     "6",     "7",    "8",     "9",      "Tab",    "Backspace", "Shift", "RShift", "Ctrl",
    "RCtrl", "Alt",   "RAlt", "Comma", "Period", "Slash",  "Semicolon", "Minus", "Equals",
};

constexpr std::array<std::string_view, static_cast<size_t>(PadInput::Count)> kPadNames = {
    "A",       "Start", "LT", "RT",   "B",  "D-Up", "D-Down", "D-Left",
    "D-Right", "X",     "Y",  "Back", "LB", "RB",   "LS",     "RS",
};

template <class E, size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto it = std::find(names.begin(), names.end(), name);
    if (it == names.end()) {
        return std::nullopt;
    }
    return static_cast<E>(it - names.begin());
}

} // namespace

std::optional<Key> KeyFromName(std::string_view name) {
    return FromName<Key>(kKeyNames, name);
}

std::string_view KeyName(Key key) {
    return kKeyNames[static_cast<size_t>(key)];
}

std::optional<PadInput> PadInputFromName(std::string_view name) {
    return FromName<PadInput>(kPadNames, name);
}

std::string_view PadInputName(PadInput pad) {
    return kPadNames[static_cast<size_t>(pad)];
}

std::optional<Key> Input::FirstKeyDown() const {
    for (size_t i = 0; i < kKeys; ++i) {
        if (pressedThisFrame_[i]) {
            return static_cast<Key>(i);
        }
    }
    return std::nullopt;
}

std::optional<PadInput> Input::FirstPadDown() const {
    for (size_t i = kKeys; i < kInputs; ++i) {
        if (pressedThisFrame_[i]) {
            return static_cast<PadInput>(i - kKeys);
        }
    }
    return std::nullopt;
}

void Input::BeginFrame() {
    pressedThisFrame_ = pressedPending_;
    releasedThisFrame_ = releasedPending_;
    pressedPending_.fill(false);
    releasedPending_.fill(false);
}

void Input::Press(size_t index) {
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
