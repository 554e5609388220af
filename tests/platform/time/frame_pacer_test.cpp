/*
 * Runs the frame pacer on a fake clock, so that sleeps and spins can be counted without real
 * waiting, and once on the real one. FakeTime hands its clock and sleep to a pacer, SetInterval
 * sets the beat, and RunFrames alternates work with Wait and notes when each wait ends. The tests
 * compare the gaps between those times, the counted sleeps and the pacer's own totals. A separate
 * table checks how the interval follows from refresh rate and cap.
 */
#include "platform/time/frame_pacer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <vector>

namespace {

using engine::FramePacer;

constexpr double kSixtieth = 1.0 / 60;

// A clock that moves only when read (a little, so a spin ends) and when slept on (the time
// asked, and an overshoot).
struct FakeTime {
    double now = 100;
    double overshoot = 0.0002;
    double readCost = 0.00001;
    double cutShort = 1; // share of a sleep actually slept
    int sleeps = 0;

    // Both callbacks hold `this`, so the FakeTime must outlive the pacer and stay where it is.
    FramePacer::Timing Timing() {
        return {[this] { return now += readCost; },
                [this](double seconds) {
                    ++sleeps;
                    now += seconds * cutShort + overshoot;
                }};
    }
};

// Runs frames that each take `work` seconds; the time each next frame was let start.
std::vector<double> RunFrames(FramePacer& pacer, FakeTime& time, const std::vector<double>& work) {
    std::vector<double> starts;
    for (double seconds : work) {
        time.now += seconds;
        pacer.Wait();
        starts.push_back(time.now);
    }
    return starts;
}

TEST(FramePacer, QuickFramesSleepToTheIntervalAndSpinUnderAMillisecond) {
    for (double overshoot : {0.0, 0.0002, 0.003}) {
        FakeTime time;
        time.overshoot = overshoot;
        FramePacer pacer(time.Timing());
        pacer.SetInterval(kSixtieth);
        const std::vector<double> starts = RunFrames(pacer, time, std::vector<double>(240, 0.004));
        // The first 20 frames are left out of the gap check only; their sleeps and spins still
        // count below.
        for (size_t i = 20; i < starts.size(); ++i) {
            EXPECT_NEAR(starts[i] - starts[i - 1], kSixtieth, overshoot + 0.0002) << i;
        }
        EXPECT_GE(time.sleeps, 239);
        EXPECT_LE(pacer.longestSpin(), FramePacer::kLongestSpin + time.readCost);
        EXPECT_LT(pacer.spunSeconds(), 0.1 * pacer.sleptSeconds()) << "a sleep, not a spin";
    }
}

TEST(FramePacer, FramesTheDisplayHoldsBackOrThatRunLongAreNotWaitedOn) {
    // 16.5 ms of work leaves about 0.17 ms of the 16.67 ms interval, and even that must bring
    // neither a sleep nor a spin.
    for (double work : {0.0165, 0.02, 0.05}) {
        FakeTime time;
        FramePacer pacer(time.Timing());
        pacer.SetInterval(kSixtieth);
        RunFrames(pacer, time, std::vector<double>(60, work));
        EXPECT_EQ(time.sleeps, 0) << work;
        EXPECT_EQ(pacer.spunSeconds(), 0) << work;
    }
}

TEST(FramePacer, ALateFrameStartsTheBeatAgainRatherThanHurryingTheNext) {
    FakeTime time;
    FramePacer pacer(time.Timing());
    pacer.SetInterval(kSixtieth);
    std::vector<double> work(30, 0.004);
    work[10] = 0.1;
    const std::vector<double> starts = RunFrames(pacer, time, work);
    // The 0.1 s frame spans six intervals. A pacer that kept the old beat would let the next quick
    // frames through about 4 ms apart until it caught up, far below this bound of about 16.2 ms.
    for (size_t i = 12; i < starts.size(); ++i) {
        EXPECT_GE(starts[i] - starts[i - 1], kSixtieth - 0.0005) << i;
    }
}

TEST(FramePacer, UnlimitedFramesNeverWait) {
    FakeTime time;
    FramePacer pacer(time.Timing());
    pacer.SetInterval(0);
    RunFrames(pacer, time, std::vector<double>(60, 0.001));
    EXPECT_EQ(time.sleeps, 0);
    EXPECT_EQ(pacer.spunSeconds(), 0);
}

TEST(FramePacer, ASleepCutShortSleepsAgainRatherThanSpinning) {
    FakeTime time;
    time.cutShort = 0.2;
    FramePacer pacer(time.Timing());
    pacer.SetInterval(kSixtieth);
    RunFrames(pacer, time, std::vector<double>(60, 0.004));
    // A sleep of 10 ms moves this clock only 2.2 ms: a fifth, plus the overshoot.
    EXPECT_GT(time.sleeps, 60 * 3);
    EXPECT_LE(pacer.longestSpin(), FramePacer::kLongestSpin + time.readCost);
}

// On the real clock the paced loop's thread is asleep nearly all the time it waits.
TEST(FramePacer, OnTheRealClockAPacedLoopSleepsItsWaits) {
    FramePacer pacer;
    pacer.SetInterval(kSixtieth);
    timespec cpu0{}, cpu1{}, wall0{}, wall1{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu0);
    clock_gettime(CLOCK_MONOTONIC, &wall0);
    constexpr int kFrames = 30;
    for (int i = 0; i <= kFrames; ++i) {
        pacer.Wait();
    }
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu1);
    clock_gettime(CLOCK_MONOTONIC, &wall1);
    // The nanosecond part may be negative and the sum still holds: 1.9 s to 2.1 s is 1 - 0.8 = 0.2
    // s.
    auto seconds = [](timespec a, timespec b) {
        return static_cast<double>(b.tv_sec - a.tv_sec) +
               1e-9 * static_cast<double>(b.tv_nsec - a.tv_nsec);
    };
    const double wall = seconds(wall0, wall1);
    // The 31 waits have 30 gaps between them; one is left as slack, so the bound is 29/60 s.
    EXPECT_GE(wall, (kFrames - 1) * kSixtieth) << "never faster than the interval";
    EXPECT_LT(seconds(cpu0, cpu1), 0.3 * wall) << "asleep, not spinning";
}

TEST(FrameInterval, TheCapWhenItIsOneOfTheChoicesElseTheDisplay) {
    struct Case {
        int refresh, cap;
        double interval;
    };
    // A cap of 45 is not a choice, so 75 Hz decides; a refresh of 0 counts as 60.
    for (const Case& c : {Case{60, -1, 1.0 / 60}, Case{0, -1, 1.0 / 60}, Case{144, -1, 1.0 / 144},
                          Case{60, 30, 1.0 / 30}, Case{60, 120, 1.0 / 120}, Case{144, 60, 1.0 / 60},
                          Case{60, 0, 0}, Case{75, 45, 1.0 / 75}}) {
        EXPECT_DOUBLE_EQ(engine::FrameInterval(c.refresh, c.cap), c.interval)
            << c.refresh << " Hz, cap " << c.cap;
    }
}

} // namespace
