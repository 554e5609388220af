#pragma once

#include <chrono>

namespace engine {

// Tells the main loop how much real time the last frame took.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Tick() = 0;
};

// Headless mode: every frame is exactly 1/60 s and nothing sleeps.
class SimulatedClock : public Clock {
public:
    static constexpr double kFrame = 1.0 / 60.0;
    double Tick() override { return kFrame; }
};

class RealClock : public Clock {
public:
    double Tick() override;

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

} // namespace engine
