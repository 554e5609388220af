/*
 * Checks how a stored level number turns into a race goal, two captions and a content name. Level
 * stores the number, builds the manager and texts, and instantiates an Active_Level wired to them;
 * the test then reads the results. No frame is run in between, so the work must be finished when
 * Level returns.
 */
#include "support/headless.h"
#include "support/settings_fixture.h"

#include "race/active_level.h"
#include "race/game_manager.h"
#include "state/keys.h"

#include "platform/ui/text.h"

namespace {

// The goal, the captions and the content a level choice leads to; no content templates are
// registered here, so only the numbers are looked at.
class LevelGoalTest : public SettingsFixture {
protected:
    LevelGoalTest() { h.engine.services().Provide(&Store()); }

    Active_Level& Level(int stored) {
        // Has to be stored before the Instantiate below, which is where the choice is read.
        Store().SetInt(keys::SelectedLevel, stored);
        engine::Scene& scene = h.engine.activeScene();
        manager = &scene.CreateObject("GameManager").AddComponent<GameManager>();
        caption = &scene.CreateObject("Goal").AddComponent<engine::Text>();
        title = &scene.CreateObject("Level").AddComponent<engine::Text>();
        // The fields are filled while the object is being built, so the distances and targets are
        // in place by the time the component needs them.
        const engine::Template t{"Level", [this](engine::SceneObject& o) {
                                     auto& level = o.AddComponent<Active_Level>();
                                     // Eight distances make 0 to 7 the valid stored levels; 8 is
                                     // the first number past the end.
                                     level.LevelDistance = {100, 200, 400, 500, 600, 700, 800, 900};
                                     level.GameManager = *manager;
                                     level.LevelText = *caption;
                                     level.Level_text = *title;
                                 }};
        return *h.engine.Instantiate(t, {}, 0).GetComponent<Active_Level>();
    }

    testing_support::HeadlessEngine h;
    GameManager* manager = nullptr;
    engine::Text* caption = nullptr;
    engine::Text* title = nullptr;
};

TEST_F(LevelGoalTest, TheStoredLevelSetsGoalAndCaptions) {
    struct Case {
        int stored;
        int goal;
        const char* caption;
        const char* title;
        int storedAfter;
    };
    // The goal is the level's distance plus 15, and captions count from 1: stored 2 picks 400,
    // giving goal 415 and "Level 3". The captions keep the plain distance.
    const Case cases[] = {
        {2, 415, "Level 3 Reached 400 Meter", "Level 3", 2},
        {0, 115, "Level 1 Reached 100 Meter", "Level 1", 0},
        // Out of range would index past the distances: level 1 is raced and stored.
        {8, 115, "Level 1 Reached 100 Meter", "Level 1", 0},
        {-1, 115, "Level 1 Reached 100 Meter", "Level 1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Each call adds a new set of objects and points manager, caption and title at it, so a
        // case never reads texts left by the previous one.
        Level(c.stored);
        EXPECT_EQ(manager->targetDistance, c.goal);
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(Store().GetInt(keys::SelectedLevel), c.storedAfter);
    }
}

TEST(LevelContentNames, DayAndNightSets) {
    // The index counts from 0 and the name from 1, so 7 becomes "Night_8".
    EXPECT_EQ(Active_Level::ContentName(false, 0), "Level_1");
    EXPECT_EQ(Active_Level::ContentName(true, 7), "Night_8");
}

} // namespace
