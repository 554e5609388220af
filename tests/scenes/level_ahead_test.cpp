// A level chosen beyond the track's progress (the home screen's own level keys allow it) is
// raced as chosen, and winning it opens nothing the track's progress has not reached.

#include "race_fixture.h"

#include "race/active_level.h"
#include "race/game_manager.h"
#include "scenes/levels/level_table.h"
#include "scenes/race/race_panels.h"

namespace {

using testing_support::RaceFixture;

class LevelAheadTest : public RaceFixture {};

TEST_F(LevelAheadTest, IsRacedAsChosenAndItsWinUnlocksNothing) {
    constexpr int kUnlocked = 2;
    // Zero-based, so the screen says "Level 6". It has to lie above kUnlocked, or the level would
    // not be ahead of the progress.
    constexpr int kChosen = 5;
    Store().SetInt(keys::currentTrack, 1);
    Store().SetInt(keys::MapUnlockedLevels(1), kUnlocked);
    Store().SetInt(keys::SelectedLevel, kChosen);
    Autopilot autopilot(h.engine, ui);
    h.engine.AddSystem(autopilot);
    autopilot.SetOn(true);
    Open("Track1");

    EXPECT_TRUE(Find(Active_Level::ContentName(false, kChosen)));
    // Catches a choice that was pulled back to the track's progress.
    EXPECT_FALSE(Find(Active_Level::ContentName(false, kUnlocked)));
    const GameManager& manager =
        *h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    // The manager's target lies 15 beyond the distance in the level table.
    EXPECT_EQ(manager.targetDistance, scenes::kDayDistances[kChosen] + 15);
    Active_Level& level = *h.engine.FindObjectOfType<Active_Level>();
    EXPECT_EQ(level.Level_text->text, "Level " + std::to_string(kChosen + 1));

    // Looked up once by name, then polled until the win activates it.
    engine::SceneObject* panel =
        h.engine.FindAny([](engine::SceneObject& o) { return o.name == scenes::kWinPanelName; });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return panel->activeSelf(); })) << "the level was never won";
    // The autopilot is a local object that the engine was given to run, so it is taken out before
    // it goes out of scope.
    h.engine.RemoveSystem(autopilot);

    EXPECT_EQ(Store().GetInt(keys::MapUnlockedLevels(1)), kUnlocked);
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), kChosen) << "the level won stays chosen";
    // Winning must leave the second track's lock untouched too.
    EXPECT_EQ(Store().GetInt(keys::UnlockTrack(keys::TrackLockName(2))), 0);
    ASSERT_TRUE(level.nextLevelButton);
    EXPECT_TRUE(level.nextLevelButton->activeSelf());
}

} // namespace
