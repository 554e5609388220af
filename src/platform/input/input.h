#pragma once

// Keys by name, game-pad buttons, and the named axes that components read. Backends (the window's
// event pump, the automation runner, tests) press and release keys and set axes; the engine calls
// BeginFrame once a frame, before anything reads, so "pressed this frame" means since the last
// frame began.

#include "platform/core/system.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Key { Left, Right, Up, Down, Space, Escape, Return, A, D, S, W, H, F11, F12, R, Count };
enum class PadInput {
    A,
    Start,
    LeftTrigger,
    RightTrigger,
    B,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Y,
    Count
};

std::optional<Key> KeyFromName(std::string_view name);
std::string_view KeyName(Key key);

inline constexpr std::string_view kHorizontalAxis = "Horizontal";

class Input : public System {
public:
    void OnFrameBegin() override { BeginFrame(); }
    void BeginFrame();

    void PressKey(Key key);
    void ReleaseKey(Key key);
    bool GetKey(Key key) const { return down_[Index(key)]; }
    bool GetKeyDown(Key key) const { return pressedThisFrame_[Index(key)]; }
    bool GetKeyUp(Key key) const { return releasedThisFrame_[Index(key)]; }

    // Game-pad buttons and triggers, counted like keys.
    void PressPad(PadInput pad);
    void ReleasePad(PadInput pad);
    bool GetPadDown(PadInput pad) const { return pressedThisFrame_[Index(pad)]; }
    bool GetPadUp(PadInput pad) const { return releasedThisFrame_[Index(pad)]; }

    // Axes read 0 until set. Only the "Horizontal" axis exists in this game.
    float GetAxis(std::string_view name) const;
    void SetAxis(std::string_view name, float value);
    static bool IsAxis(std::string_view name) { return name == kHorizontalAxis; }

private:
    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    static constexpr size_t kInputs = kKeys + static_cast<size_t>(PadInput::Count);
    static size_t Index(Key key) { return static_cast<size_t>(key); }
    static size_t Index(PadInput pad) { return kKeys + static_cast<size_t>(pad); }
    void Press(size_t index);
    void Release(size_t index);

    std::array<bool, kInputs> down_{};
    std::array<bool, kInputs> pressedThisFrame_{};
    std::array<bool, kInputs> releasedThisFrame_{};
    std::array<bool, kInputs> pressedPending_{};
    std::array<bool, kInputs> releasedPending_{};
    float horizontal_ = 0;
};

} // namespace engine
