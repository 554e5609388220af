// The whole main flow by presses alone: start-up, main page, track, level, car, a race won,
// the next level chosen, and out of the race to the main page.

#include "race_fixture.h"

#include "race/game_manager.h"
#include "scenes/race/race_panels.h"

#include "state/controls.h"

namespace {

using testing_support::RaceFixture;

class MenuFlowTest : public RaceFixture {
protected:
    MenuFlowTest() { h.engine.AddSystem(autopilot); }
    ~MenuFlowTest() override { h.engine.RemoveSystem(autopilot); }

    Autopilot autopilot{h.engine, ui};
};

TEST_F(MenuFlowTest, FromTheStartUpSceneToAWonRaceAndBackToTheMainPage) {
    Open(std::string(scene_names::Startup));
    ASSERT_TRUE(TapInto("Accept", scene_names::MainPage));
    ASSERT_TRUE(TapInto("Play", scene_names::MapSetting));
    ASSERT_TRUE(TapInto("Track 1", scene_names::SelectedLevel));
    ASSERT_TRUE(RaceLevel(1, scene_names::Track(1)));
    EXPECT_EQ(Store().GetInt(keys::currentTrack), 1);

    autopilot.SetOn(true);
    engine::SceneObject* panel =
        h.engine.FindAny([](engine::SceneObject& o) { return o.name == scenes::kWinPanelName; });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(RunUntil([&] { return panel->activeSelf(); }));
    autopilot.SetOn(false);
    EXPECT_EQ(Store().GetInt(keys::MapUnlockedLevels(1)), 1);

    ASSERT_TRUE(TapInto("Next Level", scene_names::SelectedLevel));
    ASSERT_TRUE(RaceLevel(2, scene_names::Track(1)));
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), 1);
    h.RunRealSeconds(4);
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    ASSERT_TRUE(TapInto("Exit", scene_names::MainPage));
}

} // namespace
