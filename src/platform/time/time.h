#pragma once

#include <cstdint>

namespace engine {

// The engine's clock as components see it. Game time follows the time scale; real time does
// not. Inside a physics step `deltaTime` is the fixed step.
struct Time {
    static constexpr float fixedDeltaTime = 0.02f;
    // A frame that took longer than this is cut, and a frame never adds more game time than
    // this at any time scale, so nothing catches up in a burst.
    static constexpr double maximumDeltaTime = 0.25;

    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    double time = 0;
    double realtimeSinceStartup = 0;
    int64_t frameCount = 0;
    bool inFixedStep = false;
    // How far this frame lies between the last two physics steps (0 the previous, 1 the
    // latest): where bodies are drawn.
    float stepInterpolation = 1;
};

} // namespace engine
