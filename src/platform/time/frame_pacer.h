#pragma once

// Paces a windowed main loop without trusting the driver's vsync, which often does not hold
// (software renderers, virtual displays): it measures how long each frame took to come back
// from being shown, and when that is shorter than the interval (the display's refresh, or a
// frame cap) it waits out the rest precisely: a sleep, then a spin of under a millisecond
// for the little a sleep may overshoot. Frames the display already holds back, or that run
// long, are not waited on, and a late frame starts the count again rather than hurrying the
// next ones. The loop never spins for longer than that last stretch.

#include <functional>

namespace engine {

class FramePacer {
public:
    // Seconds on a steady clock, and a sleep of about that many seconds (it may overshoot).
    struct Timing {
        std::function<double()> now;
        std::function<void(double seconds)> sleep;
    };
    static constexpr double kLongestSpin = 0.0009;

    FramePacer(); // the real clock
    explicit FramePacer(Timing timing);

    // Seconds from one frame's start to the next; 0 or less: as fast as frames come.
    void SetInterval(double seconds) { interval_ = seconds; }
    double interval() const { return interval_; }

    // Once a frame, after it is shown: returns when the next frame may start.
    void Wait();

    // Totals, for checks and benchmarks.
    double sleptSeconds() const { return slept_; }
    double spunSeconds() const { return spun_; }
    double longestSpin() const { return longestSpin_; }

private:
    void WaitUntil(double deadline);

    Timing timing_;
    double interval_ = 0;
    double frameStart_ = -1; // when the frame now ending was let start
    double spinAhead_;       // how early to stop sleeping, learnt from the sleeps' overshoot
    double slept_ = 0;
    double spun_ = 0;
    double longestSpin_ = 0;
};

// The interval of a display of `refreshHz` (60 when unknown) under a cap of `capHz` frames a
// second: 30, 60 or 120; 0 is unlimited; anything else follows the display.
double FrameInterval(int refreshHz, int capHz);

} // namespace engine
