/*
 * Checks the lock on an item that a rewarded video takes away. OpenScreen builds the item, its
 * lock and the popup; a test then calls CallRewardedVideo to open the popup, presses the watch
 * button and plays the ad's part by hand. The unlock is kept in the settings store, so closing and
 * reopening the screen shows whether it lasts.
 */
#include "ads_game_fixture.h"

#include "ads/destroyable_rewarded_ad_caller_qv.h"
#include "state/keys.h"

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;

class RewardedLockTest : public AdsGameTest {
protected:
    // The object's name is also the key under which the unlock is stored, so the same constant
    // serves Find and GetInt.
    static constexpr const char* kLockName = "Video Lock Car 4";

    RewardedLockTest() { StartAds(); }

    // An item's button with the lock over it, and the lock's popup with its watch button,
    // shown when the screen opens.
    void OpenScreen() {
        engine::SceneObject& screen = h.engine.activeScene().CreateObject("Screen");
        // Inactive until Popup and VideoCall are set, so that the lock first runs with both in
        // place.
        screen.SetActive(false);
        engine::SceneObject& item = screen.AddChild("Car 4");
        itemButton = &item.AddComponent<engine::Button>();
        engine::SceneObject& lock = item.AddChild(kLockName);
        // The local variable hides the member of the same name, hence this->.
        this->lock = &lock.AddComponent<DestroyableRewardedAdCaller_QV>();
        popup = &screen.AddChild("Popup");
        popup->SetActive(false);
        watch = &popup->AddChild("Watch").AddComponent<engine::Button>();
        this->lock->Popup = *popup;
        this->lock->VideoCall = *watch;
        screen.SetActive(true);
        this->screen = &screen;
    }
    // Afterwards the member pointers refer to destroyed objects until OpenScreen sets them again.
    void CloseScreen() {
        h.engine.Destroy(*screen);
        h.Frames(1);
    }
    // Looks the lock up by name, because the lock pointer must not be used once the lock has been
    // destroyed.
    bool LockThere() { return h.engine.Find(kLockName) != nullptr; }

    engine::SceneObject* screen = nullptr;
    engine::Button* itemButton = nullptr;
    DestroyableRewardedAdCaller_QV* lock = nullptr;
    engine::SceneObject* popup = nullptr;
    engine::Button* watch = nullptr;
};

TEST_F(RewardedLockTest, AWatchedVideoRemovesTheLockForGood) {
    OpenScreen();
    EXPECT_FALSE(itemButton->enabled()) << "the locked item cannot be used";
    auto ad = HoldRewarded();
    lock->CallRewardedVideo();
    EXPECT_TRUE(popup->activeSelf());
    watch->Click();
    WatchToTheEnd(*ad);
    h.Frames(2);
    EXPECT_FALSE(LockThere());
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(itemButton->enabled());
    EXPECT_EQ(Store().GetInt(kLockName, 0), keys::Yes);
    CloseScreen();

    // The new screen is built with its lock again, so only the stored value can take it away.
    OpenScreen();
    h.Frames(1);
    EXPECT_FALSE(LockThere()) << "a stored unlock removes the lock whenever the screen opens";
    EXPECT_TRUE(itemButton->enabled());
}

TEST_F(RewardedLockTest, AVideoNotWatchedLeavesTheLockAndThePopupAndSaysWhy) {
    OpenScreen();
    lock->CallRewardedVideo();
    // The first press finds no ad and only brings the toast; the second, after the fill, has one
    // to show.
    watch->Click();
    h.Frames(1);
    EXPECT_EQ(ToastText(), "No video is ready yet. Try again in a moment.");
    auto ad = net().FillFullScreen(ads::AdFormat::Rewarded);
    h.Frames(1);
    watch->Click();
    // The ad opens and closes with no reward in between, which counts as not watched.
    ad->Open();
    ad->Close();
    h.Frames(2);
    EXPECT_TRUE(LockThere());
    EXPECT_TRUE(popup->activeSelf()) << "the player can try again";
    EXPECT_FALSE(itemButton->enabled());
    EXPECT_EQ(Store().GetInt(kLockName, 0), 0);
    EXPECT_EQ(ToastText(), "Watch the video to its end to get the reward.");
}

TEST_F(RewardedLockTest, APopupOpenedTwiceAsksForOneVideoPerPress) {
    OpenScreen();
    auto ad = HoldRewarded();
    lock->CallRewardedVideo();
    // Opening the popup again must not hook the watch button up a second time, or one press would
    // ask for two videos.
    lock->CallRewardedVideo();
    watch->Click();
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(log().Count("error: Rewarded ad is not ready yet."), 0)
        << "a second request would have ended the video that plays";
}

} // namespace
