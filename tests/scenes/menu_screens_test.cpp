// The track, level and car screens as the game builds them, pressed as a finger would.

#include "race_fixture.h"

#include "support/ad_stage.h"

#include "menus/level_selection.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/race/track_table.h"

#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/toast.h"

#include <functional>
#include <string>

namespace {

using testing_support::RaceFixture;

// Presses through the track, level and car screens and compares what they show with what the store
// holds. Most tests prepare the store, open a scene by name, tap objects by name, then read locks,
// buttons, the wallet and the stored keys. The video tests add a scripted ad network, which lets
// them decide when a video is filled, earned and closed. The last test swaps scenes for stubs that
// record the store at the moment they are built.
constexpr int kLevels = 8;
constexpr int kCars = 6;

class MenuScreensTest : public RaceFixture {
protected:
    // An object by name, shown or hidden.
    engine::SceneObject& Object(const std::string& name) {
        // The search includes switched-off objects, which Find-by-tap helpers need not see. A
        // missing name is reported but still dereferenced, so callers must ask for objects the
        // scene has.
        engine::SceneObject* found =
            h.engine.FindAny([&](engine::SceneObject& o) { return o.name == name; });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    // Takes the parents into account: an object that is itself on but sits in a hidden panel is
    // not shown.
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool LevelOpen(int level) {
        const std::string name = "Level " + std::to_string(level);
        const bool open = Object(name).GetComponent<engine::Button>()->interactable;
        // The button and its lock picture are set separately, so every query also checks that they
        // agree.
        EXPECT_EQ(open, !Object(name).FindChild("Lock")->activeSelf()) << name << " and its lock";
        return open;
    }
    std::string Track(int number) { return "Track " + std::to_string(number); }
    std::string TrackLock(int number) { return "lock" + std::to_string(number); }
    // `scene` from now on notes `key` when it is built: what its builder would read.
    void NoteWhenBuilt(std::string_view scene, std::string_view key, int& noted) {
        // The lambda runs when the scene is built, after this call has returned, so `noted` and
        // the characters behind `key` must live until then. A missing key is noted as -1, which
        // keeps it apart from a stored 0.
        h.engine.scenes().Add(std::string(scene), [this, key, &noted](engine::Scene&) {
            noted = Store().GetInt(key, -1);
        });
    }
    int Coins() { return Store().GetInt(keys::Coins); }
    const std::string& PriceLabel(int car) {
        engine::SceneObject& price = *Object(scenes::CarLockName(car)).FindChild("Price");
        return price.FindChild("Coins")->GetComponent<engine::Text>()->text;
    }
};

TEST_F(MenuScreensTest, AFreshInstallationOpensTrackOneLevelOneAndTheFirstTwoCars) {
    Open(std::string(scene_names::MapSetting));
    // Nothing was stored by the test, so opening the track screen must itself have recorded track
    // 1 as unlocked.
    EXPECT_EQ(Store().GetInt(keys::UnlockTrack(TrackLock(1))), keys::Yes);
    for (int track = 1; track <= keys::TrackCount; ++track) {
        EXPECT_EQ(Shown(TrackLock(track)), track > 1) << Track(track);
    }
    ASSERT_TRUE(TapInto(Track(1), scene_names::SelectedLevel));
    for (int level = 1; level <= kLevels; ++level) {
        EXPECT_EQ(LevelOpen(level), level == 1) << "level " << level;
    }
    ASSERT_TRUE(TapInto("Level 1", scene_names::VehicleSetting));
    h.Frames(1);
    for (int car = 0; car < kCars; ++car) {
        // Cars count from 0, so the two owned ones are 0 and 1; each of the others shows its lock
        // and Buy in place of Play.
        const bool owned = car < 2;
        EXPECT_EQ(Shown(scenes::CarLockName(car)), !owned) << "car " << car;
        EXPECT_EQ(Shown("Play " + std::to_string(car)), owned) << "car " << car;
        EXPECT_EQ(Shown("Buy " + std::to_string(car)), !owned) << "car " << car;
    }
    EXPECT_EQ(PriceLabel(2), "600");
    EXPECT_EQ(PriceLabel(3), "900");
    EXPECT_EQ(Store().GetString(keys::UnlockedCars), "0,1,1");
}

TEST_F(MenuScreensTest, ATrackWonOnTheLevelsBeforeItIsOpenTheNextTime) {
    // Only track 2's key is written, so track 3 must stay locked: one unlocked track does not open
    // those after it.
    Store().SetInt(keys::UnlockTrack(TrackLock(2)), keys::Yes); // level 8 of track 1 won
    Open(std::string(scene_names::MapSetting));
    EXPECT_FALSE(Shown(TrackLock(2)));
    EXPECT_TRUE(Shown(TrackLock(3)));
}

// Buying with exactly the price succeeds and leaves nothing; a coin short stores nothing.
TEST_F(MenuScreensTest, TracksAndCarsCostExactlyTheirPrice) {
    struct Case {
        const char* what;
        std::string_view scene;
        std::string tap, overlay, key;
        int32_t price;
    };
    const Case cases[] = {
        {"track 3", scene_names::MapSetting, Track(3), TrackLock(3),
         keys::UnlockTrack(TrackLock(3)), scenes::TrackFor(3).price},
        {"car 3", scene_names::VehicleSetting, "Buy 3", scenes::CarLockName(3),
         keys::PurchasedCar(scenes::CarLockName(3)), 900},
    };
    for (const Case& c : cases) {
        // 0 gives the exact price and 1 a coin less. For car 3 that is 900 coins, which leave 0,
        // and 899, which must stay 899.
        for (const int32_t short_by : {0, 1}) {
            SCOPED_TRACE(std::string(c.what) + (short_by ? ", one coin short" : ", exact price"));
            // Clears the coins and the purchase of the previous round, which would otherwise make
            // the item owned already.
            Store().DeleteAll();
            Store().SetInt(keys::Coins, c.price - short_by);
            Open(std::string(c.scene));
            // Read after the scene has opened, so anything the screen stores on opening is part of
            // the comparison and only the purchase can add ",3".
            const std::string carsBefore = Store().GetString(keys::UnlockedCars);
            ASSERT_TRUE(Tap(c.tap));
            EXPECT_EQ(h.engine.scenes().ActiveSceneName(), c.scene) << "a purchase stays on screen";
            EXPECT_EQ(Shown("Not Enough Coins"), short_by > 0);
            EXPECT_EQ(Shown(c.overlay), short_by > 0);
            EXPECT_EQ(Store().GetInt(c.key), short_by > 0 ? 0 : keys::Yes);
            EXPECT_EQ(Coins(), short_by > 0 ? c.price - 1 : 0);
            EXPECT_EQ(Object("Wallet").FindChild("Coins")->GetComponent<engine::Text>()->text,
                      std::to_string(Coins()));
            if (c.scene == scene_names::MapSetting) {
                // Buying a track also selects it; a failed purchase leaves the key unset, which
                // reads as 0.
                EXPECT_EQ(Store().GetInt(keys::currentTrack), short_by > 0 ? 0 : 3);
            } else {
                EXPECT_EQ(Store().GetString(keys::UnlockedCars),
                          short_by > 0 ? carsBefore : carsBefore + ",3");
                EXPECT_EQ(Shown("Play 3"), short_by == 0);
            }
        }
    }
}

// Each video watched to its end pays.
TEST_F(MenuScreensTest, TheRewardButtonPaysEachTimeAndClosesThePanel) {
    testing_support::AdStage ads(h.engine);
    ads.net.FinishInitialize(true);
    Open(std::string(scene_names::MapSetting));
    for (int press = 1; press <= 2; ++press) {
        // Each round loads and fills a video of its own, because the one before it has been used
        // up.
        ads.controller().LoadAdRewardedAd();
        auto video = ads.net.FillFullScreen(engine::ads::AdFormat::Rewarded);
        h.Frames(1);
        ASSERT_TRUE(Tap(Track(2)));
        // In the second round the wallet already holds 500 coins and the panel still opens, so
        // track 2 must cost more than that.
        ASSERT_TRUE(Shown("Not Enough Coins"));
        ASSERT_TRUE(Tap("Watch Video"));
        video->Open();
        // The network reports an amount of 1, yet the wallet gains 500: the game sets the payout
        // and does not take it from the ad.
        video->Earn({"coins", 1});
        video->Close();
        h.Frames(2);
        // Answers the rewarded request left waiting after the video closed, so that the next
        // round's load is a new one to fill.
        ads.net.FailFullScreen(engine::ads::AdFormat::Rewarded, {3, "no fill"});
        EXPECT_FALSE(Shown("Not Enough Coins"));
        EXPECT_EQ(Coins(), 500 * press);
    }
}

// The car screen's video button: nothing for a video closed early or not ready, and the
// button stays usable; a video watched to its end pays 500 once, shown in the wallet at once.
TEST_F(MenuScreensTest, TheCarScreensVideoButtonPaysOnlyForAVideoWatchedToItsEnd) {
    testing_support::AdStage ads(h.engine);
    ads.net.FinishInitialize(true);
    Store().SetInt(keys::Coins, 300);
    Open(std::string(scene_names::VehicleSetting));
    const auto wallet = [&] {
        return Object("Wallet").FindChild("Coins")->GetComponent<engine::Text>()->text;
    };
    const auto toast = [&] {
        auto* shown = h.engine.FindObjectOfType<engine::Toast>();
        return shown != nullptr && shown->showing() ? shown->message() : std::string();
    };
    // No video has been filled yet, so the tap can only give the message.
    ASSERT_TRUE(Tap("Video +500"));
    EXPECT_EQ(toast(), "No video is ready yet. Try again in a moment.");

    ads.controller().LoadAdRewardedAd();
    auto early = ads.net.FillFullScreen(engine::ads::AdFormat::Rewarded);
    h.Frames(1);
    ASSERT_TRUE(Tap("Video +500"));
    early->Open();
    // Closed without Earn, which is all that sets this video apart from the paid one below.
    early->Close();
    h.Frames(2);
    EXPECT_EQ(toast(), "Watch the video to its end to get the reward.");
    EXPECT_EQ(Coins(), 300);
    EXPECT_EQ(wallet(), "300");

    // The request waiting after the early close is failed first, so the load that follows can be
    // filled with a fresh video.
    ads.net.FailFullScreen(engine::ads::AdFormat::Rewarded, {3, "no fill"});
    ads.controller().LoadAdRewardedAd();
    auto watched = ads.net.FillFullScreen(engine::ads::AdFormat::Rewarded);
    h.Frames(1);
    ASSERT_TRUE(Tap("Video +500")) << "still usable after a video closed early";
    watched->Open();
    watched->Earn({"coins", 1});
    watched->Close();
    h.Frames(2);
    // 300 coins from the start plus one payment of 500; a second payment would show as 1300.
    EXPECT_EQ(Coins(), 800);
    EXPECT_EQ(wallet(), "800");
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), scene_names::VehicleSetting);
}

TEST_F(MenuScreensTest, TheLevelsOpenAsTheTrackProgressSays) {
    struct Case {
        int track;
        int32_t stored; // the track's highest open level index
        int open;       // buttons open, from level 1
    };
    // The stored index counts from 0, so 4 opens five levels and 7 opens all eight. An index past
    // the end, 12, still opens just eight, and with track 0 selected no level is open.
    const Case cases[] = {{1, 0, 1}, {2, 4, 5}, {6, 7, 8}, {0, 7, 0}, {3, 12, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track) + ", stored " + std::to_string(c.stored));
        Store().SetInt(keys::currentTrack, c.track);
        // Track 0 has no progress of its own to store, so its 7 is never written.
        if (c.track > 0) {
            Store().SetInt(keys::MapUnlockedLevels(c.track), c.stored);
        }
        Open(std::string(scene_names::SelectedLevel));
        for (int level = 1; level <= kLevels; ++level) {
            EXPECT_EQ(LevelOpen(level), level <= c.open) << "level " << level;
        }
    }
}

// Each step replaces the next screen with one that notes the choice as it is built, so the
// steps go from the last screen to the first.
TEST_F(MenuScreensTest, EveryScreenStoresItsChoiceBeforeTheNextSceneIsBuilt) {
    // -1 means the stub scene has not been built yet; the waits below end when the value turns 0
    // or more.
    int track = -1, level = -1, car = -1;
    Store().SetInt(keys::currentTrack, 1);
    Open(std::string(scene_names::VehicleSetting));
    NoteWhenBuilt(scene_names::Track(1), keys::SelectedCar, car);
    ASSERT_TRUE(Tap("Play 1"));
    // The loading panel takes the place of the car list, and the race scene follows later, so this
    // wait gets a far longer limit than the other two.
    EXPECT_TRUE(Shown("Race Loading"));
    EXPECT_FALSE(Shown("Car List"));
    RunUntil([&] { return car >= 0; }, 60 * 10);
    EXPECT_EQ(car, 1);

    Store().SetInt(keys::currentTrack, 2);
    // Index 4 opens levels 1 to 5, which makes Level 5 the last one that can be pressed.
    Store().SetInt(keys::MapUnlockedLevels(2), 4);
    Open(std::string(scene_names::SelectedLevel));
    NoteWhenBuilt(scene_names::VehicleSetting, keys::SelectedLevel, level);
    ASSERT_TRUE(Tap("Level 5"));
    const double tapped = h.engine.time().time;
    RunUntil([&] { return level >= 0; }, 60);
    // The button's number counts from 1 and the stored level from 0, so "Level 5" is stored as 4.
    EXPECT_EQ(level, 4);
    EXPECT_NEAR(h.engine.time().time - tapped, 0.3, 0.05) << "0.3 s after the tap";

    // With track 2 already open, the tap selects it; locked, it would be an attempt to buy.
    Store().SetInt(keys::UnlockTrack(TrackLock(2)), keys::Yes);
    Open(std::string(scene_names::MapSetting));
    NoteWhenBuilt(scene_names::SelectedLevel, keys::currentTrack, track);
    ASSERT_TRUE(Tap(Track(2)));
    RunUntil([&] { return track >= 0; }, 60);
    EXPECT_EQ(track, 2);
}

} // namespace
