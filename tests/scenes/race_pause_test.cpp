/*
 * Drives the pause menu of a running race by its buttons and checks what each of them does to the
 * game clock, the scene and the player's car. The fixture opens Track1 and lets it run before a
 * test body starts, so the tests tap Pause in a race scene that is already under way. One further
 * test needs no scene and checks the names, numbers and distances of the track table.
 */
#include "race_fixture.h"

#include "ads/assign_ad_ids_qv.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"

namespace {

using testing_support::RaceFixture;

class RacePauseTest : public RaceFixture {
protected:
    RacePauseTest() {
        Store().SetInt(keys::currentTrack, 1);
        Open("Track1");
        h.RunRealSeconds(5);
    }
    engine::Vec3 CarAt() { return StartPoint::instance->playerCar->gameObject().Position(); }
};

TEST_F(RacePauseTest, PauseFreezesGameTimeAndPhysicsUntilResume) {
    ASSERT_FALSE(AssignAdIds_QV::instance) << "a race runs with no ad access point";
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    const double frozenAt = h.engine.time().time;
    const engine::Vec3 carAt = CarAt();
    h.RunRealSeconds(2);
    // Exact equality is meant here and for the position: a paused game may not advance by even one
    // step.
    EXPECT_EQ(h.engine.time().time, frozenAt);
    EXPECT_EQ(CarAt().x, carAt.x);
    EXPECT_EQ(CarAt().y, carAt.y);
    EXPECT_FALSE(StartPoint::instance->playerCar->EngineSoundS->enabled());
    ASSERT_TRUE(Tap("Resume"));
    h.RunRealSeconds(0.5);
    EXPECT_GT(h.engine.time().time, frozenAt);
    EXPECT_TRUE(StartPoint::instance->playerCar->EngineSoundS->enabled());
    EXPECT_FALSE(Find(scenes::kPauseMenuName));
}

TEST_F(RacePauseTest, RetryReloadsTheSameRaceFresh) {
    // Kept only as an address to compare with. The reload replaces the object, so it must not be
    // dereferenced afterwards.
    const StartPoint* before = StartPoint::instance.get();
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    ASSERT_TRUE(Tap("Retry"));
    ASSERT_TRUE(
        RunUntil([&] { return StartPoint::instance && StartPoint::instance.get() != before; }));
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Track1");
    EXPECT_EQ(h.engine.time().timeScale, 1);
    EXPECT_FALSE(StartPoint::instance->isRace) << "a fresh start, pedals closed";
    EXPECT_FALSE(StartPoint::instance->Newcar);
}

TEST_F(RacePauseTest, ExitLoadsTheMainPageAtNormalSpeed) {
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    ASSERT_TRUE(Tap("Exit"));
    ASSERT_TRUE(RunUntil([&] { return h.engine.scenes().ActiveSceneName() == "Main_Page"; }));
    EXPECT_EQ(h.engine.time().timeScale, 1);
    // Walking the menus back into a race shows that play can go on after the exit, beyond the time
    // scale being 1.
    ASSERT_TRUE(TapInto("Play", scene_names::MapSetting));
    ASSERT_TRUE(TapInto("Track 1", scene_names::SelectedLevel));
    ASSERT_TRUE(RaceLevel(1, "Track1"));
}

TEST(TrackTable, SixRaceScenesWithGrowingDistances) {
    const auto tracks = scenes::TrackTable();
    ASSERT_EQ(tracks.size(), 6u);
    for (size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_EQ(tracks[i].scene, "Track" + std::to_string(i + 1));
        EXPECT_EQ(tracks[i].number, static_cast<int>(i + 1));
        // Starts at 1 so that each level has one before it; two equal distances fail too.
        for (size_t level = 1; level < tracks[i].LevelDistance.size(); ++level) {
            EXPECT_GT(tracks[i].LevelDistance[level], tracks[i].LevelDistance[level - 1]);
        }
    }
}

} // namespace
