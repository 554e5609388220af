/*
 * Tests the replay of a finished race, and the script steps that report best times and ghosts.
 * ReplayTest races a level, starts the replay from the win panel and measures how fast its sample
 * position moves at each speed setting. It then checks that the panel, the car and the camera
 * target come back. RunStepsTest feeds small scripts to a runner that is hooked into the engine
 * and compares the printed text.
 */
#include "ghost_fixture.h"

#include "app/game_steps.h"
#include "race/replay_viewer.h"
#include "race/start_point.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/render/sprite_renderer.h"

#include <sstream>
#include <string>

namespace {

using testing_support::GhostFixture;

constexpr int kSecond = 60; // frames

class ReplayTest : public GhostFixture {
protected:
    ReplayViewer& Viewer() { return *h.engine.FindObjectOfType<ReplayViewer>(); }
    SmoothFollow2D& Camera() { return *h.engine.FindObjectOfType<SmoothFollow2D>(); }
    engine::SceneObject& CarBody() { return StartPoint::instance->playerCar->gameObject(); }
    bool CarDrawn() {
        const auto* sprite =
            CarBody().FindChild("BodySprite")->GetComponent<engine::SpriteRenderer>();
        return sprite->enabled();
    }
    // Samples the replay moves on in a second of frames.
    double SamplesInASecond() {
        // A difference of positions is used, so the measurement works from wherever the replay
        // stands; a held replay gives exactly 0.
        const double from = Viewer().sample();
        h.Frames(kSecond);
        return Viewer().sample() - from;
    }
};

TEST_F(ReplayTest, WatchReplayPlaysTheRunWithTheCameraOnItThenBringsThePanelBack) {
    // The replay is offered once a race is over, so a whole level has to be driven first.
    ASSERT_GT(RaceLevel(0), 0);
    ASSERT_TRUE(Tap("Watch replay"));

    engine::SceneObject* look = Find("Replay");
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(Find("YouWin"), nullptr);
    EXPECT_NE(Find("Replay Controls"), nullptr);
    EXPECT_FALSE(CarDrawn()) << "the car waits past the finish, out of sight";
    EXPECT_EQ(Camera().target.get(), look);
    EXPECT_NEAR(look->Position().x, CarBody().parent()->Position().x, 50)
        << "the replay begins as the pedals open, near the start";

    const double normal = SamplesInASecond();
    EXPECT_NEAR(normal, kRunSamplesPerSecond, 1);
    ASSERT_TRUE(Tap("2×"));
    EXPECT_NEAR(SamplesInASecond(), 2 * kRunSamplesPerSecond, 1);
    ASSERT_TRUE(Tap("Pause"));
    const float heldAt = look->Position().x;
    EXPECT_EQ(SamplesInASecond(), 0);
    EXPECT_EQ(look->Position().x, heldAt);
    EXPECT_FALSE(Tap("Pause")) << "Play stands in its place";
    ASSERT_TRUE(Tap("Play"));
    ASSERT_TRUE(Tap("1×"));
    EXPECT_NEAR(SamplesInASecond(), kRunSamplesPerSecond, 1);

    // Gives the replay up to 3600 frames, one minute, to reach its end by itself.
    ASSERT_TRUE(RunUntil([&] { return !Viewer().playing(); }, 60 * kSecond))
        << "the replay ends with its run";
    // The replay's object and the panels are looked at one frame after playing stops, so that the
    // change back has been carried out.
    h.Frames(1);
    EXPECT_EQ(Find("Replay"), nullptr);
    EXPECT_NE(Find("YouWin"), nullptr);
    EXPECT_EQ(Find("Replay Controls"), nullptr);
    EXPECT_TRUE(CarDrawn());
    EXPECT_EQ(Camera().target.get(), &CarBody());

    // The second round leaves through Back instead of waiting for the end; both ways out must
    // restore the same state.
    ASSERT_TRUE(Tap("Watch replay"));
    ASSERT_TRUE(Tap("Back"));
    h.Frames(1);
    EXPECT_EQ(Find("Replay"), nullptr);
    EXPECT_NE(Find("YouWin"), nullptr);
    EXPECT_TRUE(CarDrawn());
}

class RunStepsTest : public GhostFixture {
protected:
    // The steps are defined before any script is loaded, as Load rejects a line that fits no step.
    // The runner is then added as a system so that it advances with the frames.
    RunStepsTest() {
        engine::DefineStandardSteps(runner, h.engine, Store(), input);
        app::DefineGameSteps(runner, h.engine);
        h.engine.AddSystem(runner);
    }
    ~RunStepsTest() override { h.engine.RemoveSystem(runner); }

    std::string Run(const std::string& script) {
        EXPECT_TRUE(runner.Load(script, "runs.script")) << err.str();
        RunUntil([&] { return runner.finished(); }, kRaceFrames);
        EXPECT_EQ(runner.exitCode(), 0) << err.str();
        return out.str();
    }

    // Declared before the runner, which writes to them: members are built in this order and
    // destroyed in reverse, so the streams outlive it.
    std::ostringstream out, err;
    engine::ScriptRunner runner{h.engine, out, err};
};

TEST_F(RunStepsTest, PrintTheBestTimeOfALevelAndWhetherAGhostDrives) {
    // Times are stored in milliseconds, so 41520 prints as 41.52. Without a car, best takes the
    // fastest run of the level: car 2 with 41.52 beats car 1 with 45. Car 0 has no run, so no
    // ghost drives once it is selected.
    StoreRun(0, 2, 41520);
    StoreRun(0, 1, 45000);
    Store().SetInt(keys::SelectedLevel, 0);
    Store().SetInt(keys::SelectedCar, 2);
    EXPECT_EQ(Run("best 1 1\nbest 1 1 1\nbest 1 2\nbest 2 1 2\nscene Track1\nframes 3\nghost\n"
                  "set pref SelectedCar int 0\nscene Track1\nframes 3\nghost\n"),
              "best 1 1 = 41.52\nbest 1 1 1 = 45\nbest 1 2 = none\nbest 2 1 2 = none\n"
              "ghost = yes\nghost = no\n");
}

TEST_F(RunStepsTest, TakeATrackALevelAndACar) {
    // Covers missing arguments, numbers below and above the range, a word in place of a number and
    // an argument too many. Each has to fail when the script is loaded, before anything runs.
    for (const char* step : {"best", "best 1", "best 0 1", "best 7 1", "best 1 0", "best 1 9",
                             "best 1 1 99", "best 1 1 x", "ghost now"}) {
        err.str("");
        EXPECT_FALSE(runner.Load(std::string(step) + "\n", "bad.script")) << step;
        EXPECT_NE(err.str().find("expects: "), std::string::npos) << step << ": " << err.str();
    }
}

} // namespace
