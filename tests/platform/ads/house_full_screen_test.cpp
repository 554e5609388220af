// The house network's full-screen ads run on real time, over everything: an interstitial can
// be closed only after its wait, a rewarded ad pays only when watched to its end.

#include "ads_fixture.h"

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace ads_testing;

class HouseFullScreenTest : public HouseAdsTest {
protected:
    // Starts the network with the common settings, so each test can load at once; a test that
    // needs other settings calls Start again.
    HouseFullScreenTest() { Start(Settings()); }

    // The game's own button under the ads, in the top right corner where "Close" will be.
    engine::Button& GameButton() {
        engine::SceneObject& canvas = h.engine.activeScene().CreateObject("Game");
        canvas.AddComponent<engine::Canvas>();
        engine::SceneObject& pause = canvas.AddChild("Pause");
        auto& rect = pause.AddComponent<engine::RectTransform>();
        // With anchors and pivot at the top right and a size of 1280 by 720, the button covers the
        // whole screen, and so lies beneath every control of an ad.
        rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
        rect.sizeDelta = {1280, 720};
        pause.AddComponent<engine::Image>();
        return pause.AddComponent<engine::Button>();
    }
    // Reads the countdown text from under the first child of the ad's root object. Call it only
    // while that ad is on the screen, since the objects found are used directly.
    std::string Countdown(const char* root) {
        engine::SceneObject* countdown = h.engine.Find(root)->Child(0).FindChild("Countdown");
        return countdown->GetComponent<engine::Text>()->text;
    }
};

TEST_F(HouseFullScreenTest, AnInterstitialClosesOnlyAfterThreeRealSecondsEvenWhilePaused) {
    engine::Button& pause = GameButton();
    int pauses = 0;
    pause.onClick.AddListener([&pauses] { ++pauses; });
    auto ad = Load<ads::InterstitialAd>();
    ASSERT_TRUE(ad && ad->CanShowAd());
    std::vector<std::string> log;
    Listen(*ad, log);

    // Stops game time, so whatever moves the countdown from here on must be real time. The game
    // clock is kept to be compared once the ad has closed.
    h.engine.time().timeScale = 0;
    const double pausedAt = h.engine.time().time;
    ad->Show();
    // Showing uses the ad up at once, before any frame has run.
    EXPECT_FALSE(ad->CanShowAd());
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression"}));
    EXPECT_EQ(Countdown("HouseInterstitial"), "Close in 3");
    // With the frame already run, about 2.917 of the 3 seconds have passed. The 0.083 left reads
    // as 1 because the countdown rounds up, and the next 0.1 seconds carry it past 3.
    h.RunRealSeconds(2.9);
    EXPECT_EQ(Countdown("HouseInterstitial"), "Close in 1");
    EXPECT_FALSE(Shows("Close"));
    EXPECT_FALSE(Tap("Close"));
    EXPECT_FALSE(Tap("Pause")); // the ad takes every pointer
    h.RunRealSeconds(0.1);
    EXPECT_TRUE(Shows("Close"));
    EXPECT_TRUE(Tap("Close"));
    EXPECT_FALSE(Shows("Close"));
    // The tap takes the ad off the screen immediately, but its event waits for a frame, so the log
    // still has two entries here.
    EXPECT_EQ(log.size(), 2u);
    h.Frames(1);
    EXPECT_EQ(log.back(), "closed");
    EXPECT_EQ(h.engine.time().time, pausedAt); // no game time passed
    EXPECT_TRUE(Tap("Pause"));
    EXPECT_EQ(pauses, 1);
}

TEST_F(HouseFullScreenTest, ARewardedAdPaysOnlyWhenWatchedToItsEnd) {
    struct Case {
        const char* name;
        // Real seconds from showing the ad to closing it, including the frame run before the
        // countdown is read.
        double closeAfter;
        int rewards;
    };
    const Case cases[] = {
        {"closed at once", 0.1, 0},
        {"closed a moment before the end", 14.9, 0},
        {"watched to the end", 15.0, 1},
        {"left open after the end", 40, 1},
    };
    h.engine.time().timeScale = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ad = Load<ads::RewardedAd>();
        ASSERT_TRUE(ad);
        std::vector<std::string> log;
        Listen(*ad, log);
        std::vector<ads::Reward> rewards;
        ad->Show([&rewards](const ads::Reward& r) { rewards.push_back(r); });
        h.Frames(1);
        EXPECT_EQ(Countdown("HouseRewarded"), "Reward in 15 s");
        EXPECT_TRUE(Shows("Close")); // a rewarded ad can be left at any time
        // One frame of 1/60 second has already run, so it is taken off the wait. For 15.0 the two
        // add up to exactly the full length, while 14.9 stops 0.1 seconds short and earns nothing.
        h.RunRealSeconds(c.closeAfter - 1.0 / 60);
        EXPECT_TRUE(Tap("Close"));
        h.Frames(2);
        // An assertion that stops the test, since the lines below index the first reward. The 40
        // second case also shows that staying 25 seconds past the end does not pay twice.
        ASSERT_EQ(static_cast<int>(rewards.size()), c.rewards);
        if (c.rewards > 0) {
            EXPECT_EQ(rewards[0].type, "Reward");
            EXPECT_EQ(rewards[0].amount, 1);
        }
        EXPECT_EQ(log.back(), "closed");
    }
}

TEST_F(HouseFullScreenTest, TheCallToActionIsAClickThatOpensTheCreativesLink) {
    auto ad = Load<ads::InterstitialAd>();
    std::vector<std::string> log;
    Listen(*ad, log);
    ad->Show();
    // The tap comes before any frame has run, yet all three events are in the log after one frame,
    // in the order they happened.
    EXPECT_TRUE(Tap("Play"));
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "clicked"}));
    EXPECT_EQ(links, std::vector<std::string>{"link-one"});
    EXPECT_TRUE(Shows("Headline")); // the ad stays until closed
}

TEST_F(HouseFullScreenTest, AnAdThatCannotShowSaysWhy) {
    // Both ads are loaded before either is shown, so the second one's failure can come only from
    // showing it.
    auto first = Load<ads::InterstitialAd>();
    auto second = Load<ads::RewardedAd>();
    std::vector<std::string> firstLog, secondLog;
    Listen(*first, firstLog);
    Listen(*second, secondLog);
    first->Show();
    second->Show(nullptr);
    h.Frames(1);
    // A refusal because of another ad does not use this one up, which is why it can be shown
    // further down once the first is destroyed.
    EXPECT_EQ(secondLog, std::vector<std::string>{"failed 5"}); // another ad is up
    EXPECT_TRUE(second->CanShowAd());                           // and this one is still unused
    first->Show();
    h.Frames(1);
    EXPECT_EQ(firstLog.back(), "failed 4"); // shown already
    first->Destroy();                       // taken off the screen with it
    EXPECT_FALSE(Shows("Headline"));
    second->Show(nullptr);
    h.Frames(1);
    EXPECT_EQ(secondLog.back(), "impression");

    auto settings = Settings();
    // Loading still works at this rate and only showing fails. Unlike the refusal above, this
    // failure uses the ad up, so it cannot be shown again.
    settings.showFailureRate = 1;
    Start(settings);
    auto failing = Load<ads::InterstitialAd>();
    std::vector<std::string> log;
    Listen(*failing, log);
    failing->Show();
    h.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"failed 7"});
    EXPECT_FALSE(failing->CanShowAd());
    EXPECT_FALSE(Shows("Headline"));
}

} // namespace
