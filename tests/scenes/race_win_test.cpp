#include "race_fixture.h"

#include "ads/assign_ad_ids_qv.h"
#include "race/active_level.h"
#include "race/game_manager.h"
#include "race/levelcomplete_controller.h"
#include "scenes/race/race_panels.h"
#include "state/controls.h"
#include "state/scene_names.h"

#include "platform/device/open_link.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

#include <string>

namespace {

using testing_support::RaceFixture;

// The goal moved to 20 m, so a race ends a few seconds after the pedals open.
constexpr int32_t kNearGoal = 20;

class RaceWinTest : public RaceFixture {
protected:
    struct Progress {
        int track, level, unlocked;
    };

    void Choose(const Progress& p) {
        Store().SetInt(keys::currentTrack, p.track);
        Store().SetInt(keys::SelectedLevel, p.level);
        Store().SetInt(keys::MapUnlockedLevels(p.track), p.unlocked);
    }
    // Opens the race, drives past the near goal and waits for the race end.
    void RaceToTheEnd(int track) {
        Open(std::string(scene_names::Track(track)));
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
        manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        manager->targetDistance = kNearGoal;
        ASSERT_TRUE(Hold(std::string(controls::Gas)));
        ASSERT_TRUE(RunUntil([this] { return manager->Finished; }));
        Lift();
    }
    void WaitForTheWinPanel() {
        ASSERT_TRUE(RunUntil([this] { return Find(scenes::kWinPanelName) != nullptr; }));
    }
    // Taps the control and waits until the scene has opened anew.
    void TapInto(const std::string& control, std::string_view scene) {
        const engine::Ref<engine::SceneObject> present(*Find("HUD"));
        ASSERT_TRUE(Tap(control)) << control;
        ASSERT_TRUE(RunUntil([&] {
            return !present && h.engine.scenes().ActiveSceneName() == scene && !IsLoading();
        }));
        h.Frames(1);
    }
    bool IsLoading() { return h.engine.scenes().IsLoading(); }
    int Stored(std::string_view key) { return Store().GetInt(key, 0); }

    GameManager* manager = nullptr;
};

TEST_F(RaceWinTest, RetryAfterAWinRacesTheLevelJustPlayed) {
    struct Case {
        const char* name;
        Progress before;
        int unlockedAfter;
    };
    const Case cases[] = {
        {"the newest level, won for the first time", {1, 0, 0}, 1},
        {"an older level, replayed", {2, 1, 4}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(c.before);
        RaceToTheEnd(c.before.track);
        WaitForTheWinPanel();
        TapInto("Retry", scene_names::Track(c.before.track));
        EXPECT_TRUE(Find(Active_Level::ContentName(false, c.before.level)));
        EXPECT_FALSE(Find(Active_Level::ContentName(false, c.before.level + 1)));
        EXPECT_EQ(Stored(keys::MapUnlockedLevels(c.before.track)), c.unlockedAfter);
    }
}

// From the race end on, the win is stored: nothing pressed in the 3 s before the panel (the
// pause control, which a focus loss presses too) can lose it, and the panel adds nothing.
TEST_F(RaceWinTest, ARaceIsWonWhenItEnds) {
    Choose({1, 0, 0});
    RaceToTheEnd(1);
    EXPECT_EQ(Stored(keys::MapUnlockedLevels(1)), 1);
    EXPECT_EQ(Stored(keys::SelectedLevel), 1);
    EXPECT_FALSE(Tap(std::string(controls::Pause)));
    EXPECT_EQ(h.engine.time().timeScale, 1);
    WaitForTheWinPanel();
    EXPECT_EQ(Stored(keys::MapUnlockedLevels(1)), 1) << "recorded once";
    EXPECT_EQ(Stored(keys::SelectedLevel), 1);
}

// After a track's last level Next Level leads to the level choice of the track it opened,
// the first level chosen; after the last track, to that track's own level choice.
TEST_F(RaceWinTest, NextLevelAfterTheLastLevelLeadsOn) {
    struct Case {
        int track, nextTrack;
        bool nightAfter;
    };
    for (const Case& c : {Case{1, 2, false}, Case{5, 6, true}, Case{6, 6, true}}) {
        SCOPED_TRACE("track " + std::to_string(c.track));
        Store().DeleteAll();
        Choose({c.track, 7, 7});
        RaceToTheEnd(c.track);
        WaitForTheWinPanel();
        TapInto("Next Level", scene_names::SelectedLevel);
        EXPECT_EQ(Stored(keys::currentTrack), c.nextTrack);
        EXPECT_EQ(Stored(keys::SelectedLevel), 0);
        EXPECT_EQ(Stored(keys::MapUnlockedLevels(c.track)), 7);
        if (c.track < keys::TrackCount) {
            EXPECT_EQ(Stored(keys::UnlockTrack(keys::TrackLockName(c.nextTrack))), keys::Yes);
        }
        ASSERT_TRUE(RaceLevel(1, scene_names::Track(c.nextTrack)));
        EXPECT_TRUE(Find(Active_Level::ContentName(c.nightAfter, 0)));
    }
}

// Double Coins is offered only while an ad access point can be asked for the video; Rate Us
// opens the game's store page.
TEST_F(RaceWinTest, TheWinPanelOffersOnlyWhatItCanDo) {
    for (bool adsThere : {false, true}) {
        SCOPED_TRACE(adsThere ? "with an ad access point" : "without ads");
        Choose({1, 0, 0});
        RaceToTheEnd(1);
        AssignAdIds_QV* ads = nullptr;
        if (adsThere) {
            ads = &h.engine.activeScene().CreateObject("Ads").AddComponent<AssignAdIds_QV>();
        }
        WaitForTheWinPanel();
        const engine::SceneObject& twice = *Find("Double Coins");
        EXPECT_EQ(twice.GetComponent<engine::Button>()->interactable, adsThere);
        EXPECT_EQ(twice.FindChild("Text")->GetComponent<engine::Text>()->color.a < 255, !adsThere)
            << "greyed when unavailable";
        ASSERT_TRUE(Tap("Double Coins"));
        if (ads != nullptr) {
            EXPECT_EQ(ads->rewardedRequests, 1);
        }
        ASSERT_TRUE(Tap("Rate Us"));
        EXPECT_EQ(engine::LastOpenedLink(), LevelComplete_Controller::instance->storeLink);
        EXPECT_TRUE(engine::LastOpenedLink().starts_with("https://"));
    }
}

} // namespace
