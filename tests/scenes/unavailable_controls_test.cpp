// Every menu control that would do nothing in the state shown is greyed out, as the game
// builds the screens: the arrows at the ends of every list, and the upgrade buttons of a
// complete category.

#include "race_fixture.h"

#include "menus/home_manager.h"
#include "scenes/cars/car_table.h"
#include "scenes/home/home_tables.h"
#include "scenes/home/register_home.h"
#include "scenes/levels/level_table.h"

#include "platform/ui/button.h"

#include <functional>
#include <string>

namespace {

using testing_support::RaceFixture;

constexpr int kStepLimit = 20;

class UnavailableControlsTest : public RaceFixture {
protected:
    UnavailableControlsTest() {
        scenes::home::RegisterHomeScenes(h.engine);
        HomeManager::isLoad = true; // no loading overlay over the home screen
    }
    void Go(std::string_view scene) {
        Open(std::string(scene));
        h.Frames(4); // the menu tools reload their scene once as it arrives
    }
    // The button of that name on the page shown now.
    engine::Button* Shown(const std::string& name) {
        engine::SceneObject* o = h.engine.FindAny(
            [&](engine::SceneObject& x) { return x.name == name && x.activeInHierarchy(); });
        return o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    }
    bool Available(const std::string& name) {
        const engine::Button* button = Shown(name);
        return button != nullptr && button->interactable;
    }
    // Taps, each followed by a second so that a list settles.
    void TapAndWait(const std::string& name) {
        Tap(name);
        h.Frames(60);
    }
};

// Each list opens on its first item with Previous greyed; Next walks it to its last item,
// where Next is greyed and Previous takes presses again.
TEST_F(UnavailableControlsTest, EveryListGreysOutTheArrowThatLeadsPastItsEnd) {
    struct Case {
        std::string_view scene;
        int items;
    };
    const Case cases[] = {
        {scene_names::MapSetting, 6},
        {scene_names::VehicleSetting, static_cast<int>(scenes::CarTable().size())},
        {scene_names::CardList, scenes::kLevelsPerTrack},
        {scene_names::ItemBrowser, scenes::kLevelsPerTrack},
    };
    Store().SetInt(keys::currentTrack, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Store().SetInt(keys::SetPanel, 0);
        Store().SetInt(keys::LevelID, 0);
        Go(c.scene);
        EXPECT_FALSE(Available("Previous")) << "on the first item";
        EXPECT_TRUE(Available("Next"));
        int steps = 0;
        while (Available("Next") && steps < kStepLimit) {
            TapAndWait("Next");
            ++steps;
        }
        EXPECT_EQ(steps, c.items - 1) << "greyed on the last item, not before";
        EXPECT_TRUE(Available("Previous"));
        TapAndWait("Previous");
        EXPECT_TRUE(Available("Next")) << "one back from the end";
    }
}

// A category bought to its last level reads "Completed" and its button is greyed, on the
// upgrade shop and on the home screen's upgrade panel; the other categories still sell.
TEST_F(UnavailableControlsTest, ACompleteUpgradeGreysOutItsButton) {
    struct Case {
        const char* name;
        std::function<void()> reach;
        const char* button;
    };
    const auto last = static_cast<int32_t>(scenes::home::UpgradePrices(0).size()) - 1;
    const Case cases[] = {
        {"the shop",
         [this] {
             Go(scene_names::ItemBrowser);
             Tap("Select"); // level 1
             Tap("Select"); // the first car
         },
         "Buy Engine"},
        {"the panel",
         [this] {
             Go(scene_names::Home);
             Tap("Level 1");
             Tap("Velmora Sprinter");
             Tap("Engine");
         },
         "Upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().DeleteAll();
        Store().SetString(keys::FirstRun, keys::FirstRunDone);
        Store().SetInt(keys::Coins, 100000);
        Store().SetInt(keys::Level(0), keys::On);
        Store().SetInt(keys::Car(0), keys::On);
        Store().SetInt(keys::Engine(0), last);
        c.reach();
        ASSERT_TRUE(Available(c.button)) << "one level left";
        ASSERT_TRUE(Tap(c.button));
        h.Frames(2);
        EXPECT_EQ(Store().GetInt(keys::Engine(0)), last + 1);
        EXPECT_FALSE(Available(c.button)) << "complete";
        c.reach(); // and when the screen opens again
        EXPECT_FALSE(Available(c.button));
    }
    Tap("Suspension");
    EXPECT_TRUE(Available("Upgrade")) << "suspension is not complete";
}

} // namespace
