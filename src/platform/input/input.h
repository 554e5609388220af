#pragma once

// Keys by name, and the named axes that components read. Backends (the window's event pump,
// the automation runner, tests) press and release keys and set axes; the engine calls
// BeginFrame once a frame, before anything reads, so "pressed this frame" means since the last
// frame began.

#include "platform/core/system.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Key { Left, Right, Up, Down, Space, Escape, Return, A, D, S, W, H, F11, F12, Count };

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

    // Axes read 0 until set. Only the "Horizontal" axis exists in this game.
    float GetAxis(std::string_view name) const;
    void SetAxis(std::string_view name, float value);
    static bool IsAxis(std::string_view name) { return name == kHorizontalAxis; }

private:
    static size_t Index(Key key) { return static_cast<size_t>(key); }

    static constexpr size_t kKeys = static_cast<size_t>(Key::Count);
    std::array<bool, kKeys> down_{};
    std::array<bool, kKeys> pressedThisFrame_{};
    std::array<bool, kKeys> releasedThisFrame_{};
    std::array<bool, kKeys> pressedPending_{};
    std::array<bool, kKeys> releasedPending_{};
    float horizontal_ = 0;
};

} // namespace engine
