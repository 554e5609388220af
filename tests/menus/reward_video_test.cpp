/*
 * Watches rewarded videos through the button's RewardVideoAdCaller_QV and checks what is paid and
 * what the labels show. The fixture builds a screen with a coin label, the race's win panel and
 * the button, all in the active scene. Watch takes hold of an ad, has the caller ask for the
 * video, plays it to the end and runs two frames before the results are read. RewardInteger
 * chooses the kind of reward.
 */
#include "../ads/ads_game_fixture.h"

#include "menus/reward_video_ad_caller_qv.h"
#include "race/bubble_load.h"
#include "state/keys.h"
#include "track/coin_update.h"

#include "platform/ui/button.h"

namespace {

using ads_game::AdsGameTest;

class RewardVideoTest : public AdsGameTest {
protected:
    RewardVideoTest() {
        StartAds();
        engine::SceneObject& screen = h.engine.activeScene().CreateObject("Screen");
        auto& label = screen.AddChild("Coins").AddComponent<engine::Text>();
        screen.AddComponent<Coin_Update>().CoinText = label;
        coinLabel = &label;
        win = &screen.AddComponent<BubbleLoad>();
        win->coin_textWin = screen.AddChild("Race Coins").AddComponent<engine::Text>();
        win->_cointText = screen.AddChild("Wallet").AddComponent<engine::Text>();
        engine::SceneObject& button = screen.AddChild("Watch");
        buttonOf = &button.AddComponent<engine::Button>();
        // Sits on the same object as the Button, whose interactable flag the tests read after a
        // video.
        caller = &button.AddComponent<RewardVideoAdCaller_QV>();
    }
    // A video asked for by the button and watched to its end.
    void Watch() {
        // Held before the request, so that the test decides when the video opens and ends.
        auto ad = HoldRewarded();
        caller->CallRewardedVideo();
        WatchToTheEnd(*ad);
        h.Frames(2);
    }

    engine::Text* coinLabel = nullptr;
    BubbleLoad* win = nullptr;
    engine::Button* buttonOf = nullptr;
    RewardVideoAdCaller_QV* caller = nullptr;
};

TEST_F(RewardVideoTest, EachKindPaysWhatItSays) {
    struct Case {
        int kind;
        int coins;
        const char* label;
    };
    // Kinds 0 and 1 both pay 500, making 300 into 800, but kind 1 leaves the coin label at its old
    // text. Kind 5 pays nothing.
    for (const Case c : {Case{0, 800, "800"}, Case{1, 800, "300"}, Case{5, 300, "300"}}) {
        Store().SetInt(keys::Coins, 300);
        coinLabel->text = "300";
        caller->RewardInteger = c.kind;
        Watch();
        EXPECT_EQ(Store().GetInt(keys::Coins), c.coins) << c.kind;
        EXPECT_EQ(coinLabel->text, c.label) << c.kind;
        net().FailFullScreen(engine::ads::AdFormat::Rewarded, {3, "no fill"});
        h.Frames(1);
    }
}

TEST_F(RewardVideoTest, DoubleCoinsPaysTheRaceCoinsOnceMoreAndOnlyOnce) {
    Store().SetInt(keys::Coins, 1035); // the race's 35 already credited
    win->_coinCount1 = 35;
    caller->RewardInteger = 2;
    Watch();
    // The panel shows twice the race's 35, while the wallet gains 35 once more: 1035 + 35 = 1070.
    EXPECT_EQ(win->coin_textWin->text, "70");
    EXPECT_EQ(Store().GetInt(keys::Coins), 1070);
    EXPECT_EQ(win->_cointText->text, "1070");
    EXPECT_FALSE(buttonOf->interactable);
    // Switched back on by hand, so that the button's state cannot be what prevents a second
    // payment.
    buttonOf->interactable = true;
    net().FailFullScreen(engine::ads::AdFormat::Rewarded, {3, "no fill"});
    Watch();
    EXPECT_EQ(Store().GetInt(keys::Coins), 1070) << "once per race";
}

TEST_F(RewardVideoTest, NoVideoNoCoinsAndTheButtonStaysUsable) {
    Store().SetInt(keys::Coins, 300);
    caller->RewardInteger = 2;
    win->_coinCount1 = 35;
    network.online = false;
    caller->CallRewardedVideo();
    EXPECT_EQ(ToastText(), "No, Network Available");
    // Offline, the request stops at the message and no load is even begun.
    EXPECT_EQ(net().pendingLoads(engine::ads::AdFormat::Rewarded), 0);
    network.online = true;
    auto ad = HoldRewarded();
    caller->CallRewardedVideo();
    // The video is opened and closed with no reward in between, as when a player leaves early.
    ad->Open();
    ad->Close();
    h.Frames(2);
    EXPECT_EQ(ToastText(), "Watch the video to its end to get the reward.");
    EXPECT_EQ(Store().GetInt(keys::Coins), 300);
    EXPECT_TRUE(buttonOf->interactable);
    // Race coins were there to be doubled, so the empty text shows that nothing was paid.
    EXPECT_EQ(win->coin_textWin->text, "");
}

} // namespace
