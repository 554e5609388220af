// The home screen as the game builds it, tapped as a finger would: a level, a vehicle, an
// upgrade bought and the race started; and the main page's ways in.

#include "menus/home_fixture.h"

#include "menus/home_manager.h"
#include "scenes/game_content.h"
#include "state/keys.h"

#include "platform/physics/physics_world.h"

#include <gtest/gtest.h>

namespace {

// Runs the game's own scenes and presses their buttons by name, so a test sees what the store and
// the active scene hold after real pointer input.
class HomeScreenTest : public testing_support::HomeFixture {
protected:
    HomeScreenTest() { scenes::RegisterGameContent(h.engine); }

    void Go(const std::string& scene) {
        h.engine.scenes().LoadScene(scene);
        h.Frames(4); // the menu tools reload their scene once as it arrives
    }
    // True only when an element of that name has a centre and the press there was taken by
    // something. A button that cannot be found gives false, and ASSERT_TRUE then stops the test at
    // the tap that failed.
    bool Tap(const std::string& name) {
        engine::Vec2 at;
        // An earlier tap may have shown, hidden or moved elements, so the layout is renewed before
        // the centre is read.
        ui.Invalidate();
        if (!ui.CentreOf(name, at)) {
            return false;
        }
        ui.pointers().Down(1, at);
        // Must be read between Down and Up, while the finger still holds its target.
        const bool held = ui.pointers().Held(1) != nullptr;
        ui.pointers().Up(1, at);
        h.Frames(3);
        return held;
    }

    // Built on the engine of the base class, which outlives it, and ready before the constructor's
    // body registers the content.
    engine::PhysicsWorld physics{h.engine};
};

TEST_F(HomeScreenTest, ALevelAVehicleAnUpgradeAndTheRace) {
    HomeManager::isLoad = true;
    Store().SetString(keys::FirstRun, keys::FirstRunDone);
    Store().SetInt(keys::Coins, 1000);
    Store().SetInt(keys::currentTrack, 1);
    Go("Main_Page");
    ASSERT_TRUE(Tap("Home"));
    h.Frames(4);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Home_Screen");
    ASSERT_TRUE(Tap("Level 2")); // locked: bought, not chosen
    EXPECT_EQ(Store().GetInt(keys::Level(1)), keys::Yes);
    EXPECT_EQ(Store().GetInt(keys::Coins), 1000 - 300);
    // The same card now chooses, since the first tap made it owned. The stored choice counts from
    // zero: "Level 2" is 1, and the race later opens as "Level1".
    ASSERT_TRUE(Tap("Level 2"));
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), 1);
    ASSERT_TRUE(Tap("Velmora Sprinter"));
    EXPECT_EQ(Store().GetInt(keys::SelectedCar), 0);
    ASSERT_TRUE(Tap("Engine"));
    ASSERT_TRUE(Tap("Upgrade"));
    EXPECT_EQ(Store().GetInt(keys::Engine(0)), 1);
    // 1000 coins less 300 for the level and 300 for the engine upgrade leave 400.
    EXPECT_EQ(Store().GetInt(keys::Coins), 1000 - 300 - 300);
    ASSERT_TRUE(Tap("Start Race"));
    h.Frames(5);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Level1");
}

TEST_F(HomeScreenTest, TheMainPageOpensTheSettings) {
    Go("Main_Page");
    ASSERT_TRUE(Tap("Settings"));
    h.Frames(4);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Settings");
    ASSERT_TRUE(Tap("720P"));
    EXPECT_EQ(Store().GetInt(keys::Resolution), 1);
    ASSERT_TRUE(Tap("Close"));
    h.Frames(3);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Main_Page");
}

TEST_F(HomeScreenTest, TheItemBrowserLeadsThroughTheShopToTheRace) {
    Store().SetString(keys::FirstRun, keys::FirstRunDone);
    Store().SetInt(keys::Coins, 1000);
    // Level and car are stored as On, the one value this browser counts as owned, so both Select
    // taps choose instead of being refused.
    Store().SetInt(keys::Level(0), keys::On);
    Store().SetInt(keys::Car(0), keys::On);
    Go("Item_Browser");
    ASSERT_TRUE(Tap("Select"));
    ASSERT_TRUE(Tap("Select"));
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), 0);
    EXPECT_EQ(Store().GetInt(keys::SelectedCar), 0);
    ASSERT_TRUE(Tap("Buy Suspension"));
    EXPECT_EQ(Store().GetInt(keys::Suspension(0)), 1);
    EXPECT_EQ(Store().GetInt(keys::Coins), 1000 - 250);
    ASSERT_TRUE(Tap("Start Race"));
    h.Frames(5);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), "Level0");
}

// Each upgrade row reads left to right: its name, level, price and button never overlap.
TEST_F(HomeScreenTest, TheFieldsOfAnUpgradeRowSitSideBySide) {
    Store().SetInt(keys::Level(0), keys::On);
    Store().SetInt(keys::Car(0), keys::On);
    Go("Item_Browser");
    ASSERT_TRUE(Tap("Select"));
    ASSERT_TRUE(Tap("Select"));
    // The rectangles below come straight from the layout, so it has to be current after the two
    // taps.
    ui.Invalidate();
    for (const std::string upgrade : {"Engine", "Suspension", "Tyres", "Fuel"}) {
        const engine::SceneObject* row = h.engine.Find(upgrade + " Row");
        ASSERT_NE(row, nullptr) << upgrade;
        // Carries the right edge of the previous field. It starts at 0, so the name may not begin
        // left of the screen's edge; fields that just touch still pass.
        float rightOfLast = 0;
        for (const std::string& field :
             {std::string("Name"), std::string("Level"), std::string("Price"), "Buy " + upgrade}) {
            const engine::SceneObject* part = row->FindChild(field);
            ASSERT_NE(part, nullptr) << upgrade << ": " << field;
            const engine::UiElement* shown = ui.layout().Find(*part);
            ASSERT_NE(shown, nullptr) << upgrade << ": " << field;
            EXPECT_GE(shown->rect.min.x, rightOfLast) << upgrade << ": " << field;
            rightOfLast = shown->rect.max.x;
        }
    }
}

} // namespace
