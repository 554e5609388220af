#include "race_fixture.h"

#include "race/start_sound_controller.h"
#include "scenes/race/countdown.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"

#include <vector>

namespace {

using testing_support::RaceFixture;

constexpr double kTimetableSlack = 0.05; // a wait ends on the first frame at or past its time

class RaceCountdownTest : public RaceFixture {
protected:
    RaceCountdownTest() { start = Open("Track4"); }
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
    const double steps[] = {3.0, 5.5, 8.0, 10.5};
    for (int step = 1; step <= 4; ++step) {
        ASSERT_TRUE(RunUntil([&] { return countdown.soundId == step; }));
        EXPECT_NEAR(Since(), steps[step - 1], kTimetableSlack * step) << "step " << step;
        EXPECT_EQ(countdown.Siron->sprite, countdown.Siron_sprite[static_cast<size_t>(step - 1)]);
        EXPECT_TRUE(countdown.fireParticle->emission().enabled) << "fire burns at every step";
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

TEST_F(RaceCountdownTest, APauseHoldsTheCountdown) {
    StartSound_Controller& countdown = *StartSound_Controller::instance;
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    h.RunRealSeconds(6);
    EXPECT_EQ(countdown.soundId, 0);
    ASSERT_TRUE(Tap("Resume"));
    ASSERT_TRUE(RunUntil([&] { return countdown.soundId == 1; }));
}

} // namespace
