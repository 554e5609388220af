/*
 * Plays the start countdown of a night track and checks its timing, its lights and sounds, and
 * that no car sets off before it ends. The fixture opens the track in its constructor and keeps
 * the game time of that moment, so each test begins with the countdown just started and measures
 * from there. StartSound_Controller steps through the lights, and its last step starts the race in
 * StartPoint, which then sets the opponents going.
 */
#include "race_fixture.h"

#include "race/start_sound_controller.h"
#include "scenes/race/countdown.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"

#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

using testing_support::RaceFixture;

constexpr double kTimetableSlack = 0.05; // a wait ends on the first frame at or past its time

class RaceCountdownTest : public RaceFixture {
protected:
    RaceCountdownTest() {
        // This flag is static and outlives a race. Left true by an earlier one, it would end the
        // wait for the opponents at once.
        StartPoint::isReadCarData = false;
        start = Open("Track4");
    }
    double Since() { return h.engine.time().time - start; }

    double start = 0;
};

TEST_F(RaceCountdownTest, OnlyTheNightTracksCountDown) {
    for (const scenes::TrackInfo& track : scenes::TrackTable()) {
        EXPECT_EQ(track.countdown, track.Nigh_Mode) << track.scene;
    }
    ASSERT_TRUE(StartSound_Controller::instance);
}

TEST_F(RaceCountdownTest, StepsFollowTheTimetable) {
    StartSound_Controller& countdown = *StartSound_Controller::instance;
    // The first step comes after 3 s and the others 2.5 s apart, which puts the fourth at 10.5 s.
    const double steps[] = {3.0, 5.5, 8.0, 10.5};
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(RunUntil([&] { return countdown.soundId == step; }));
        // Each step can end a frame late and the delays add up, so the slack grows with the step:
        // 0.05 s for the first, 0.2 s for the fourth.
        EXPECT_NEAR(Since(), steps[step - 1], kTimetableSlack * step) << "step " << step;
        // Steps count from 1 and sprites from 0, so step 4 shows sprite 3.
        EXPECT_EQ(countdown.Siron->sprite, countdown.Siron_sprite[static_cast<size_t>(step - 1)]);
        EXPECT_TRUE(countdown.fireParticle->emission().enabled) << "fire burns at every step";
        // Only the first three steps have a start sound; the fourth plays the end beep checked
        // below.
        if (step <= 3) {
            EXPECT_TRUE(countdown.startSound[static_cast<size_t>(step - 1)]->isPlaying());
        }
    }
    EXPECT_TRUE(countdown.beepSoundEnd->isPlaying());
    EXPECT_TRUE(countdown.Go->enabled());
    EXPECT_TRUE(StartPoint::instance->isRace);
    EXPECT_TRUE(Find(std::string(controls::Gas)));
    h.RunRealSeconds(1.1);
    EXPECT_FALSE(countdown.fireParticle->emission().enabled) << "each burst lasts 1 s";
    h.RunRealSeconds(5);
    EXPECT_EQ(countdown.soundId, 4) << "no step after the last";
}

// The countdown is the start signal where it plays: the pedals open and the opponents set off
// on its green, so no car moves under a red or amber light.
TEST_F(RaceCountdownTest, NoCarDrivesBeforeTheLightTurnsGreen) {
    StartSound_Controller& countdown = *StartSound_Controller::instance;
    StartPoint& sp = *StartPoint::instance;
    const auto green = countdown.Siron_sprite[3];
    // The player counts as driving once the pedals open, an opponent once its AI is on.
    // Controllers not yet assigned count as standing.
    const auto driving = [&sp] {
        return sp.isRace || (sp.CarController1 && sp.CarController1->isAI) ||
               (sp.CarController2 && sp.CarController2->isAI);
    };
    std::optional<double> drivingUnderRed;
    ASSERT_TRUE(RunUntil([&] {
        // Looked at before every frame, and only the first time is kept, so the message names the
        // moment it began.
        if (driving() && countdown.Siron->sprite != green && !drivingUnderRed) {
            drivingUnderRed = Since();
        }
        return StartPoint::isReadCarData;
    }));
    // The time is read only when the check fails, and then it is set.
    EXPECT_FALSE(drivingUnderRed) << "a car drove under red or amber at " << *drivingUnderRed;
    // Two waits follow each other here, the countdown and the delay after it, so the slack is
    // doubled.
    EXPECT_NEAR(Since(), 10.5 + StartPoint::kRolesDelay, 2 * kTimetableSlack)
        << "the race start's own rhythm follows the green";
    ASSERT_TRUE(sp.CarController1 && sp.CarController2);
    EXPECT_TRUE(sp.CarController1->isAI && sp.CarController2->isAI);
}

TEST_F(RaceCountdownTest, TheLightStandsOnAPoleInTheGround) {
    const engine::SceneObject& light = StartSound_Controller::instance->gameObject();
    const engine::SceneObject* pole = light.FindChild("Pole");
    ASSERT_NE(pole, nullptr);
    const auto* renderer = pole->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(renderer && renderer->sprite);
    // Start values beyond any real shape, so the first rectangle sets both ends.
    float bottom = 1e9f;
    float top = -1e9f;
    for (const engine::SpriteShape& shape : renderer->sprite->shapes) {
        ASSERT_EQ(shape.kind, engine::ShapeKind::Rectangle);
        const float middle = pole->Position().y + shape.offset.y;
        bottom = std::min(bottom, middle - shape.size.y / 2);
        top = std::max(top, middle + shape.size.y / 2);
    }
    const engine::Vec2 at = light.Position().xy();
    // Straight down from the light, to find the ground right under it.
    const engine::RaycastHit2D ground =
        engine::PhysicsWorld::Of(h.engine)->Raycast(at, {0, -1}, 100);
    ASSERT_TRUE(ground.collider != nullptr);
    EXPECT_LT(bottom, ground.point.y) << "planted in the ground";
    EXPECT_GT(top, at.y - 2) << "up to the lamps";
    EXPECT_LT(renderer->sortingOrder, 0) << "behind the ground and the cars";
}

TEST_F(RaceCountdownTest, APauseHoldsTheCountdown) {
    StartSound_Controller& countdown = *StartSound_Controller::instance;
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    // Twice the 3 s after which the first step would come, yet the step count must still be 0.
    h.RunRealSeconds(6);
    EXPECT_EQ(countdown.soundId, 0);
    ASSERT_TRUE(Tap("Resume"));
    ASSERT_TRUE(RunUntil([&] { return countdown.soundId == 1; }));
}

} // namespace
