// The card lists as the game builds them, tapped as a finger would and stepped by the keys:
// a card at the side comes to the middle, the middle one is bought or chosen; the car whose
// card a video unlocks, on the scripted ad network.

#include "race_fixture.h"

#include "support/ad_stage.h"

#include "scenes/home/card_lists.h"
#include "scenes/home/register_home.h"

#include "platform/ui/focus_navigator.h"
#include "platform/ui/scroll_snap.h"
#include "platform/ui/text.h"
#include "platform/ui/toast.h"

#include <string>

namespace {

using testing_support::RaceFixture;

// Has to agree with the price on the second level's card: the tests set the wallet to this and to
// one coin less.
constexpr int32_t kLevel2Price = 300;
// The name of the card's object, and the sixth card in the list.
constexpr const char* kLastCar = "Monster Van";

class CardListTest : public RaceFixture {
protected:
    CardListTest() {
        scenes::home::RegisterHomeScenes(h.engine);
        // Home is given an empty scene, since the tests only check that Back arrives there.
        h.engine.scenes().Add(std::string(scene_names::Home), [](engine::Scene&) {});
    }

    // Opening the scene again builds the lists anew from what is stored, which is how a test sees
    // whether something was kept.
    void OpenLists() {
        Open(std::string(scene_names::CardList));
        Settle();
    }
    // A tap, and frames until the shown list has come to rest and the middle card is known.
    bool TapCard(const std::string& name) {
        const bool tapped = Tap(name);
        Settle();
        return tapped;
    }
    // No shown list counts as settled, so a page without one, such as the shop, does not hold up
    // the wait.
    void Settle() {
        RunUntil([&] {
            const engine::ScrollSnap* list = ShownList();
            return list == nullptr || list->IsSettled();
        });
        h.Frames(2);
    }
    // The level and car lists live in the same scene, so only the active one is wanted. The
    // callback returns false even on a match, which makes the search visit every object; the
    // result is null when no list is active.
    engine::ScrollSnap* ShownList() {
        engine::ScrollSnap* shown = nullptr;
        h.engine.FindAny([&](engine::SceneObject& o) {
            auto* list = o.GetComponent<engine::ScrollSnap>();
            if (list != nullptr && o.activeInHierarchy()) {
                shown = list;
            }
            return false;
        });
        return shown;
    }
    // The search finds inactive objects too, so activity is checked separately; an object that
    // does not exist is simply not shown.
    bool Shown(const std::string& name) {
        const engine::SceneObject* o =
            h.engine.FindAny([&](engine::SceneObject& x) { return x.name == name; });
        return o != nullptr && o->activeInHierarchy();
    }
    // Each page has a wallet of its own, so the search goes down from the named page. The page has
    // to exist, though it may be hidden.
    std::string WalletOf(const std::string& page) {
        engine::SceneObject* found =
            h.engine.FindAny([&](engine::SceneObject& x) { return x.name == page; });
        return found->FindChild("Wallet")->FindChild("Coins")->GetComponent<engine::Text>()->text;
    }
    // Empty both when there is no toast and when its message is no longer showing.
    std::string ToastText() {
        auto* toast = h.engine.FindObjectOfType<engine::Toast>();
        return toast != nullptr && toast->showing() ? toast->message() : std::string();
    }
    int Coins() { return Store().GetInt(keys::Coins); }
};

// A coin short stores nothing and says so; the exact price buys and leaves nothing.
TEST_F(CardListTest, ALevelCostsExactlyItsPriceThenAChoiceLeadsOnAndBackLeadsOut) {
    Store().SetInt(keys::Coins, kLevel2Price - 1);
    OpenLists();
    EXPECT_EQ(Store().GetInt(keys::Level(0)), keys::On) << "the first level is always open";
    EXPECT_FALSE(Shown("Level 1 Lock"));
    EXPECT_TRUE(Shown("Level 2 Lock"));
    EXPECT_EQ(WalletOf("Level Cards"), std::to_string(kLevel2Price - 1));

    ASSERT_TRUE(TapCard("Level 2"));
    EXPECT_FALSE(Shown("Not Enough Coins")) << "a card at the side only comes to the middle";
    ASSERT_TRUE(TapCard("Level 2"));
    EXPECT_TRUE(Shown("Not Enough Coins"));
    // Keys count from 0 and card names from 1, so Level(1) belongs to the card "Level 2".
    EXPECT_EQ(Store().GetInt(keys::Level(1)), 0);
    EXPECT_EQ(Coins(), kLevel2Price - 1);
    ASSERT_TRUE(TapCard("OK"));
    EXPECT_FALSE(Shown("Not Enough Coins"));

    Store().SetInt(keys::Coins, kLevel2Price);
    // One tap is enough now: the card stayed in the middle while the dialog was open.
    ASSERT_TRUE(TapCard("Level 2"));
    EXPECT_EQ(Store().GetInt(keys::Level(1)), keys::On);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WalletOf("Level Cards"), "0");
    EXPECT_FALSE(Shown("Level 2 Lock"));
    EXPECT_TRUE(Shown("Level Cards")) << "a purchase stays on the list";

    // The same tap that bought the level chooses it once it is owned.
    ASSERT_TRUE(TapCard("Level 2"));
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel), 1);
    EXPECT_FALSE(Shown("Level Cards"));
    EXPECT_TRUE(Shown("Car Cards"));

    ASSERT_TRUE(TapCard("Back"));
    EXPECT_TRUE(Shown("Level Cards"));
    // Back means one page up from the cars but leaves the scene from the levels.
    ASSERT_TRUE(TapInto("Back", scene_names::Home));
}

// Car 0 is free but, as the map selector stores it, not yet the card list's; once taken it is
// chosen, and the upgrade shop follows.
TEST_F(CardListTest, ACarIsTakenThenChosenIntoTheShop) {
    Store().SetInt(keys::Car(0), 1);
    Store().SetInt(keys::Coins, 100);
    OpenLists();
    ASSERT_TRUE(TapCard("Level 1"));
    ASSERT_TRUE(Shown("Car Cards"));
    EXPECT_EQ(WalletOf("Car Cards"), "100");
    EXPECT_TRUE(Shown("Velmora Sprinter Lock"));
    // The first car is in the middle when the list opens, so this tap already takes it, and the
    // next one chooses it.
    ASSERT_TRUE(TapCard("Velmora Sprinter"));
    EXPECT_EQ(Store().GetInt(keys::Car(0)), keys::On);
    EXPECT_EQ(Coins(), 100);
    ASSERT_TRUE(TapCard("Velmora Sprinter"));
    EXPECT_EQ(Store().GetInt(keys::SelectedCar), 0);
    EXPECT_TRUE(Shown("Upgrade Shop"));
    ASSERT_TRUE(TapCard("Back"));
    EXPECT_TRUE(Shown("Car Cards"));
}

// No tap is needed to begin: the focus starts on the middle card, Return presses it and Escape
// does what the Back button does.
TEST_F(CardListTest, TheKeysStepThroughTheCardsAndPressTheMiddleOne) {
    OpenLists();
    const auto* navigator = h.engine.FindObjectOfType<engine::FocusNavigator>();
    ASSERT_NE(navigator->Focused(), nullptr);
    EXPECT_EQ(navigator->Focused()->gameObject().name, "Level 1");
    input.PressKey(engine::Key::Return);
    h.Frames(1);
    input.ReleaseKey(engine::Key::Return);
    Settle();
    EXPECT_TRUE(Shown("Car Cards"));
    input.PressKey(engine::Key::Escape);
    h.Frames(1);
    input.ReleaseKey(engine::Key::Escape);
    Settle();
    EXPECT_TRUE(Shown("Level Cards"));
}

// Adds a scripted ad network whose videos the test loads, opens, rewards and closes by hand.
class VideoCarTest : public CardListTest {
protected:
    VideoCarTest() : ads(h.engine) {
        ads.net.FinishInitialize(true);
        h.Frames(1);
        // Some coins, so that a car taken for free can be told from one that was paid for.
        Store().SetInt(keys::Coins, 50);
    }
    // On the car list with the last car in the middle.
    void OnTheLastCar() {
        OpenLists();
        ASSERT_TRUE(TapCard("Level 1"));
        // The list opens on the first of six cards, so five steps reach the last.
        for (int step = 0; step < 5; ++step) {
            ASSERT_TRUE(TapCard("Next"));
        }
    }
    // Has a rewarded video ready before the player asks for one: the controller requests it, the
    // network fills the request, and a frame passes. The returned video lets the test play the
    // viewer's part.
    engine::Ref<engine::ads::ScriptedFullScreenAd> HoldVideo() {
        ads.controller().LoadAdRewardedAd();
        auto video = ads.net.FillFullScreen(engine::ads::AdFormat::Rewarded);
        h.Frames(1);
        return video;
    }
    bool LastCarUsable() { return Find(kLastCar)->GetComponent<engine::Button>()->enabled(); }

    testing_support::AdStage ads;
};

TEST_F(VideoCarTest, AVideoClosedEarlyLeavesTheCarLockedAndSaysWhy) {
    OnTheLastCar();
    ASSERT_TRUE(Shown(std::string(scenes::home::kVideoLockName)));
    EXPECT_FALSE(LastCarUsable());
    auto video = HoldVideo();
    ASSERT_TRUE(TapCard(std::string(scenes::home::kVideoLockName)));
    ASSERT_TRUE(Shown("Video Unlock"));
    // A plain tap, because what matters next is the video, not a list coming to rest.
    ASSERT_TRUE(Tap("Watch Video"));
    video->Open();
    // Closed without Earn, which is what sets this apart from a video watched to its end.
    video->Close();
    h.Frames(2);
    EXPECT_EQ(ToastText(), "Watch the video to its end to get the reward.");
    EXPECT_TRUE(Shown(std::string(scenes::home::kVideoLockName)));
    EXPECT_TRUE(Shown("Video Unlock")) << "the player can try again";
    EXPECT_FALSE(LastCarUsable());
    // The lock's object name doubles as the key its unlock is stored under; 0 means that nothing
    // was stored.
    EXPECT_EQ(Store().GetInt(scenes::home::kVideoLockName), 0);
}

// Watched to its end, the lock goes for good; the car then is free to take, and chosen.
TEST_F(VideoCarTest, AVideoWatchedToItsEndUnlocksTheCarForGood) {
    OnTheLastCar();
    auto video = HoldVideo();
    ASSERT_TRUE(TapCard(std::string(scenes::home::kVideoLockName)));
    ASSERT_TRUE(Tap("Watch Video"));
    video->Open();
    // The reward has to be earned before the close. Its amount does not reach the wallet, which
    // still holds 50 at the end.
    video->Earn({"coins", 1});
    video->Close();
    h.Frames(2);
    EXPECT_FALSE(Shown(std::string(scenes::home::kVideoLockName)));
    EXPECT_FALSE(Shown("Video Unlock"));
    EXPECT_EQ(Store().GetInt(scenes::home::kVideoLockName), keys::Yes);
    EXPECT_TRUE(LastCarUsable());

    // A second opening shows that the unlock came from the store and not just from the page that
    // was on screen.
    OpenLists();
    ASSERT_TRUE(TapCard("Level 1"));
    EXPECT_EQ(Find(std::string(scenes::home::kVideoLockName)), nullptr)
        << "a stored unlock removes the lock whenever the list opens";
    EXPECT_TRUE(LastCarUsable());
    for (int step = 0; step < 5; ++step) {
        ASSERT_TRUE(TapCard("Next"));
    }
    // Unlocking does not yet take the car: this tap stores it as owned, and the next one selects
    // it.
    ASSERT_TRUE(TapCard(kLastCar));
    EXPECT_EQ(Store().GetInt(keys::Car(scenes::home::kVideoCar)), keys::On);
    EXPECT_EQ(Coins(), 50) << "free, once the video is watched";
    ASSERT_TRUE(TapCard(kLastCar));
    EXPECT_EQ(Store().GetInt(keys::SelectedCar), scenes::home::kVideoCar);
}

} // namespace
