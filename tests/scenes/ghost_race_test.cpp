/*
 * Races level by level against stored best runs and checks where the ghost is drawn, when it
 * appears, what it must not affect, and which times the win panel and the level screen show. A run
 * gets into the store either by RaceLevel, where the autopilot wins a real race, or by StoreRun,
 * which writes an artificial one with a chosen level, car and time. Settings and runs are stored
 * before the level is opened. The probe keys its poses by race step, so poses from two separate
 * races can be compared step for step.
 */
#include "ghost_fixture.h"
#include "platform/settings/log_capture.h"

#include "race/active_level.h"
#include "race/best_runs.h"
#include "race/levelcomplete_controller.h"
#include "race/race_time_text.h"
#include "race/start_point.h"
#include "state/wallet.h"

#include "platform/physics/collider2d.h"
#include "platform/ui/text.h"

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace {

using testing_support::GhostFixture;

constexpr float kDrawnTolerance = 0.02f; // metres
constexpr float kAngleTolerance = 0.5f;  // degrees: a wheel's turn is kept to half a degree
// Frames given to an opened level before the ghost is looked for, so that a late ghost is not
// taken for a missing one.
constexpr int kGhostWaitFrames = 3;

class GhostRaceTest : public GhostFixture {
protected:
    // The wheels are looked up under the body's parent, as they hang beside the body and not below
    // it. Empty until the player's car exists, and the probe then notes nothing.
    std::optional<testing_support::CarPose> Car() {
        const StartPoint* start = StartPoint::instance.get();
        if (start == nullptr || !start->playerCar) {
            return std::nullopt;
        }
        const engine::SceneObject& body = start->playerCar->gameObject();
        return testing_support::DrawnCar(body, *body.parent());
    }
    // The ghost serves as both body and root, since its wheels are its own children. Once it is
    // gone the result is empty and no more poses are noted.
    std::optional<testing_support::CarPose> DrawnGhost() {
        engine::SceneObject* ghost = Ghost();
        return ghost ? testing_support::DrawnCar(*ghost, *ghost) : std::nullopt;
    }
    // A missing object or label gives "(no text)", so a comparison fails with a readable message
    // where a null pointer would crash the test.
    std::string Text(const char* name) {
        engine::SceneObject* o = h.engine.FindAny(
            [name](engine::SceneObject& candidate) { return candidate.name == name; });
        if (o != nullptr && o->GetComponent<engine::Text>() == nullptr && o->FindChild("Text")) {
            o = o->FindChild("Text"); // a label on a pill
        }
        const auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "(no text)";
    }
    bool Shown(const char* name) { return Find(name) != nullptr; }
};

// A race driven and then raced against: at every sample of the stored run, the ghost is drawn
// where the car was drawn in the race it came from, its wheels turned as the car's were.
TEST_F(GhostRaceTest, TheGhostIsDrawnWhereTheCarWasAtEverySample) {
    // Has to be set before the race starts, since the probe skips every step while it has no
    // reader.
    probe.read = [this] { return Car(); };
    RaceLevel(0);
    const std::map<int64_t, testing_support::CarPose> car = probe.poses;
    const std::optional<RunInfo> stored = BestRuns(Store()).Info(1, 0, 0);
    ASSERT_TRUE(stored);

    // Both races count their steps from the start, so their keys overlap. Without the clearing, a
    // step at which no ghost was drawn would still hold the car's pose and be compared with
    // itself.
    probe.poses.clear();
    probe.read = [this] { return DrawnGhost(); };
    OpenLevel(0);
    ASSERT_TRUE(RunUntil([&] { return Ghost() == nullptr; }, kRaceFrames));

    int compared = 0;
    // Sample 0 cannot be compared: the probe stores under the step count plus one, so its first
    // key is 1. The finish sample is left out too.
    for (int sample = 1; sample < stored->finishSample; ++sample) {
        const int64_t step = int64_t{sample} * RunRecorder::kStepsPerSample;
        ASSERT_TRUE(car.contains(step) && probe.poses.contains(step)) << "sample " << sample;
        const testing_support::CarPose& was = car.at(step);
        const testing_support::CarPose& ghost = probe.poses.at(step);
        // Distance is checked for the body alone; the wheels are checked by their rotation below.
        const float apart = std::hypot(ghost[0].position.x - was[0].position.x,
                                       ghost[0].position.y - was[0].position.y);
        EXPECT_LE(apart, kDrawnTolerance) << "sample " << sample;
        for (size_t part = 0; part < ghost.size(); ++part) {
            // Angles are compared as plain numbers without wrapping, so 359 against -1 would count
            // as 360 degrees apart.
            EXPECT_NEAR(ghost[part].rotation, was[part].rotation, kAngleTolerance)
                << "sample " << sample << ", part " << part;
        }
        ++compared;
    }
    // The loop passes trivially for a very short run, so at least ten seconds of compared samples
    // are required.
    EXPECT_GT(compared, 10 * kRunSamplesPerSecond) << "a whole race of samples";
}

// The longest level of the track, with every kind of item and hazard to bounce the car.
TEST_F(GhostRaceTest, AMinuteOfRecordingTakesUnderTenKilobytes) {
    RaceLevel(Active_Level::kLevelCount - 1);
    // The 7 is the zero-based index of the level just raced, and agrees with kLevelCount - 1 while
    // there are eight levels.
    const std::optional<std::vector<uint8_t>> stored = Store().GetBlob(keys::BestRun(1, 7, 0));
    ASSERT_TRUE(stored);
    std::string problem;
    const std::optional<RunInfo> info = ReadRunInfo(*stored, problem);
    ASSERT_TRUE(info) << problem;
    const double minutes = info->sampleCount / (kRunSamplesPerSecond * 60.0);
    // The stored size includes the run's info as well as its poses, and in a very short run that
    // fixed part would distort the rate.
    ASSERT_GT(minutes, 0.5);
    const double perMinute = static_cast<double>(stored->size()) / minutes;
    std::cout << "[ghost] " << info->sampleCount << " samples in " << stored->size()
              << " bytes: " << static_cast<int>(perMinute) << " bytes a minute\n";
    EXPECT_LT(perMinute, 10 * 1024);
}

TEST_F(GhostRaceTest, NoGhostWithoutABestRunOfTheLevelAndCar) {
    // The first four cases each differ from the last in one point, so each shows that this point
    // alone keeps the ghost away. A stored level of -1 means that no run is stored.
    const struct {
        const char* name;
        int storedLevel, storedCar;
        int32_t ghosts;
        bool ghost;
    } cases[] = {
        {"nothing stored", -1, 0, keys::On, false},
        {"another level's run", 1, 0, keys::On, false},
        {"another car's run", 0, 1, keys::On, false},
        {"ghosts switched off", 0, 0, keys::Off, false},
        {"the level's and car's run", 0, 0, keys::On, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This also wipes the current track that the fixture's constructor set, which is why it is
        // set again.
        Store().DeleteAll();
        Store().SetInt(keys::currentTrack, 1);
        Store().SetInt(keys::Ghosts, c.ghosts);
        if (c.storedLevel >= 0) {
            StoreRun(c.storedLevel, c.storedCar, 20000);
        }
        OpenLevel(0);
        h.Frames(kGhostWaitFrames);
        EXPECT_EQ(Ghost() != nullptr, c.ghost);
        EXPECT_EQ(Shown("Best Time"), c.ghost);
        if (c.ghost) {
            EXPECT_EQ(Text("Best Time"), "Best 0:20.00");
        }
    }
}

TEST_F(GhostRaceTest, ADamagedBestRunIsDroppedAndTheRaceStillStarts) {
    RaceLevel(0);
    // Taken from a real race, so the cut-short case is the first half of a genuine run.
    const std::vector<uint8_t> good = *Store().GetBlob(keys::BestRun(1, 0, 0));
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* problem;
    } cases[] = {
        {"not a run", std::vector<uint8_t>(300, 0x5a), "its checksum does not match"},
        {"cut short", std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2),
         "its checksum does not match"},
        {"nothing at all", {}, "it is too short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetBlob(keys::BestRun(1, 0, 0), c.bytes);
        {
            // The log covers the opening alone, and exactly one line is expected: the drop is
            // reported once and nothing else goes wrong.
            const ErrorLog log;
            OpenLevel(0);
            EXPECT_EQ(log.Lines(), std::vector<std::string>{
                                       std::string("The best run BestRun1_0_0 was dropped: ") +
                                       c.problem + "."});
        }
        // The damaged bytes are removed from the store, so the next race does not meet them again.
        EXPECT_EQ(Store().GetBlob(keys::BestRun(1, 0, 0)), std::nullopt);
        EXPECT_EQ(Ghost(), nullptr);
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }))
            << "the pedals never opened";
        EXPECT_TRUE(StartPoint::instance->playerCar);
    }
}

// The best run drives the whole level while the player's car stands at the start: no coin
// comes in, the finish line ranks no one as the player and the race does not end.
TEST_F(GhostRaceTest, TheGhostNeverCollectsNorFinishes) {
    RaceLevel(0);
    Store().SetInt(keys::SelectedLevel, 0);
    // Read after the first race, so that race's earnings are already in the balance.
    const int32_t coins = Wallet(Store()).Balance();
    // RaceLevel left the autopilot switched off, so nobody drives the player's car in this race.
    OpenLevel(0);
    engine::SceneObject* ghost = Ghost();
    ASSERT_NE(ghost, nullptr);
    // The search looks for an offending object, so finding nothing is the good result. It compares
    // roots, which works because the ghost is itself a root object; under a parent, none of its
    // parts would be examined.
    const bool touchesNothing = h.engine.FindAny([ghost](engine::SceneObject& o) {
        if (&o.root() != ghost) {
            return false;
        }
        for (int i = 0; i < o.ComponentCount(); ++i) {
            if (dynamic_cast<engine::Collider2D*>(&o.ComponentAt(i)) != nullptr) {
                return true;
            }
        }
        return false;
    }) == nullptr;
    EXPECT_TRUE(touchesNothing) << "the ghost carries a collider";
    ASSERT_TRUE(RunUntil([&] { return Ghost() == nullptr; }, kRaceFrames));
    // Another 60 frames, in case a coin or a finish takes effect only after the ghost has gone.
    h.Frames(60);
    EXPECT_EQ(Wallet(Store()).Balance(), coins);
    EXPECT_FALSE(Manager().Finished);
    for (const auto& row : LevelComplete_Controller::instance->playerName) {
        EXPECT_NE(row->text, "You");
    }
}

TEST_F(GhostRaceTest, TheWinPanelShowsTheTimeTheBestAndANewBest) {
    // The times are out of the autopilot's reach on both sides: no level is won in 1 second, and
    // the race is given up after 60 * 150 frames, far short of 600 seconds. A first win is kept as
    // the best but not announced as a new one.
    const struct {
        const char* name;
        std::optional<int32_t> stored;
        bool newBest;
        bool keepsStored;
    } cases[] = {
        {"first win", std::nullopt, false, false},
        {"slower than the best", 1000, false, true},
        {"faster than the best", 600000, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        Store().SetInt(keys::currentTrack, 1);
        if (c.stored) {
            StoreRun(0, 0, *c.stored);
        }
        const int32_t millis = RaceLevel(0);
        ASSERT_GT(millis, 0);
        const int32_t best = c.keepsStored ? *c.stored : millis;
        EXPECT_EQ(Text("Race Time"), "Time " + RaceTimeText(millis));
        EXPECT_EQ(Text("Race Best"), "Best " + RaceTimeText(best));
        EXPECT_EQ(Shown("New Best"), c.newBest);
        const std::optional<RunInfo> kept = BestRuns(Store()).Info(1, 0, 0);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->raceMillis, best);
    }
}

} // namespace

namespace {

using testing_support::GhostFixture;

using GhostSwitchTest = GhostFixture;

// Hidden from the pause menu the ghost goes at once and the setting is kept; brought back, it
// drives on where its run is, even in a race that started with ghosts off.
TEST_F(GhostSwitchTest, ThePauseMenuHidesAndBringsBackTheGhost) {
    // 2000 samples 0.2 m apart make 400 m, or 80 seconds at 5 m/s, so the ghost is still driving
    // when the checks run. The 20000 only sets the time on the label.
    StoreRun(0, 0, 20000, 2000);
    for (const int32_t startsWith : {keys::On, keys::Off}) {
        SCOPED_TRACE(startsWith == keys::On ? "ghosts on" : "ghosts off");
        Store().SetInt(keys::Ghosts, startsWith);
        OpenLevel(0);
        h.Frames(60);
        ASSERT_TRUE(Tap("Pause"));
        if (startsWith == keys::On) {
            ASSERT_NE(Ghost(), nullptr);
            ASSERT_TRUE(Tap("Hide Ghost"));
            EXPECT_EQ(Ghost(), nullptr);
            EXPECT_EQ(Find("Best Time"), nullptr);
            EXPECT_EQ(Store().GetInt(keys::Ghosts), keys::Off);
        }
        // By now the ghost is hidden in both passes, so the menu must offer to show it and not to
        // hide it.
        ASSERT_FALSE(Tap("Hide Ghost"));
        ASSERT_TRUE(Tap("Show Ghost"));
        EXPECT_EQ(Store().GetInt(keys::Ghosts), keys::On);
        ASSERT_TRUE(Tap("Resume"));
        h.Frames(30);
        ASSERT_NE(Ghost(), nullptr);
        EXPECT_NE(Find("Best Time"), nullptr);
        // The race's steps turned into samples: after 100 samples the ghost belongs at x = 20. A
        // ghost that began its run afresh when shown again would lag behind by more than the one
        // sample allowed.
        const double raced =
            static_cast<double>(RunRecorder::instance->steps()) / RunRecorder::kStepsPerSample;
        EXPECT_NEAR(Ghost()->Position().x, 0.2 * raced, 0.2) << "where its run is by now";
    }
}

} // namespace

namespace {

using LevelBestTimesTest = testing_support::GhostFixture;

// The fastest car's time shows on its level's button; a level without a best run shows none.
TEST_F(LevelBestTimesTest, TheLevelScreenShowsEachLevelsBestTime) {
    // Level index 2 is the button "Level 3". The faster time is stored first and belongs to the
    // higher car, so neither the last run stored nor the first car's run gives the expected
    // 0:41.52.
    StoreRun(2, 1, 41520);
    StoreRun(2, 0, 45000);
    StoreRun(0, 3, 30000);
    Open("Selected_Level");
    h.Frames(2);
    const std::pair<const char*, const char*> expected[] = {
        {"Level 1", "Best 0:30.00"}, {"Level 2", ""}, {"Level 3", "Best 0:41.52"}, {"Level 8", ""}};
    for (const auto& [button, text] : expected) {
        engine::SceneObject* o = h.engine.FindAny(
            [&](engine::SceneObject& candidate) { return candidate.name == button; });
        ASSERT_NE(o, nullptr) << button;
        // The label must exist on a level without a best run as well; its text is then empty.
        ASSERT_NE(o->FindChild("Best Time"), nullptr) << button;
        EXPECT_EQ(o->FindChild("Best Time")->GetComponent<engine::Text>()->text, text) << button;
    }
}

} // namespace
