#include "platform/time/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

// A frame that took this share of the interval on its own was held back by the display (or
// by its own work): waiting on it would only risk missing the next refresh.
constexpr double kHeldBack = 0.97;
constexpr double kFirstSpinAhead = 0.0005;
constexpr double kShortestSpinAhead = 0.0001;
// How fast the spin ahead follows the sleeps' overshoot, which it keeps twice of.
constexpr double kOvershootWeight = 0.1;
constexpr double kOvershootMargin = 2;
constexpr int kDefaultRefreshHz = 60;
constexpr int kCaps[] = {30, 60, 120};

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace

FramePacer::FramePacer() : FramePacer(Timing{SteadySeconds, SleepSeconds}) {}

FramePacer::FramePacer(Timing timing) : timing_(std::move(timing)), spinAhead_(kFirstSpinAhead) {}

void FramePacer::Wait() {
    const double now = timing_.now();
    const double deadline = frameStart_ + interval_;
    const bool paced = interval_ > 0 && frameStart_ >= 0;
    if (!paced || now - frameStart_ >= interval_ * kHeldBack || now >= deadline) {
        frameStart_ = now;
        return;
    }
    WaitUntil(deadline);
    // The next frame counts from the deadline, not from a late wake: frames stay on the beat.
    frameStart_ = deadline;
}

// Sleeps until a little before the deadline (a sleep cut short sleeps again), then spins
// the rest: never longer than the spin ahead.
void FramePacer::WaitUntil(double deadline) {
    double now = timing_.now();
    while (deadline - now > spinAhead_) {
        const double asleep = deadline - spinAhead_;
        timing_.sleep(asleep - now);
        const double woke = timing_.now();
        slept_ += woke - now;
        if (woke >= asleep) {
            spinAhead_ += (kOvershootMargin * (woke - asleep) - spinAhead_) * kOvershootWeight;
            spinAhead_ = std::clamp(spinAhead_, kShortestSpinAhead, kLongestSpin);
        }
        now = woke;
    }
    const double spinStart = now;
    while (now < deadline) {
        std::this_thread::yield();
        now = timing_.now();
    }
    spun_ += now - spinStart;
    longestSpin_ = std::max(longestSpin_, now - spinStart);
}

double FrameInterval(int refreshHz, int capHz) {
    if (capHz == 0) {
        return 0;
    }
    const bool capped = std::find(std::begin(kCaps), std::end(kCaps), capHz) != std::end(kCaps);
    const int hz = capped ? capHz : (refreshHz > 0 ? refreshHz : kDefaultRefreshHz);
    return 1.0 / hz;
}

} // namespace engine
