#pragma once

// Drives a race as a player would, for tests and automation: holds the gas pedal through the
// pointer routing (so every rule of the pedals holds) and taps jump when the car is stuck.
// Engine-wide, so it carries on across scene loads.

#include "platform/core/system.h"
#include "platform/ui/pointer_router.h"

namespace engine {
class Engine;
class UiSystem;
} // namespace engine

class Autopilot : public engine::System {
public:
    static constexpr engine::PointerId kGasPointer = -3000001;
    static constexpr engine::PointerId kJumpPointer = -3000002;
    static constexpr float kStuckSpeed = 0.5f;
    static constexpr float kStuckSeconds = 1.5f;

    Autopilot(engine::Engine& engine, engine::UiSystem& ui) : engine_(engine), ui_(ui) {}
    ~Autopilot() override;
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;

    void SetOn(bool on);
    bool on() const { return on_; }
    int jumpsTapped() const { return jumpsTapped_; }

    void OnFrameBegin() override;

private:
    void HoldGas();
    void WatchForStuck();
    void TapJump();

    engine::Engine& engine_;
    engine::UiSystem& ui_;
    bool on_ = false;
    bool jumpHeld_ = false;
    float stuckFor_ = 0;
    int jumpsTapped_ = 0;
};
