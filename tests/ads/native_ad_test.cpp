/*
 * Checks how a native ad gets from the network to the panels that show it. The fixture starts the
 * SDK and runs the loads on start, so each test begins with one native request waiting, which it
 * answers with FillNative or FailNative. The controller holds the loaded ad and a panel picks it
 * up when it is activated, so the order of filling and activating decides between the ad and the
 * placeholder.
 */
#include "ads_game_fixture.h"

#include "ads/native_show.h"

#include "platform/render/texture.h"

namespace {

using ads_game::AdsGameTest;
namespace ads = engine::ads;

class NativeAdTest : public AdsGameTest {
protected:
    NativeAdTest() {
        StartAds();
        controller().LoadAdsOnStart();
    }

    // Only the headline varies, so a test can tell by it which ad is shown.
    static ads::NativeAssets Assets(std::string headline) {
        ads::NativeAssets a;
        a.headline = std::move(headline);
        a.body = "Eight levels by night.";
        a.icon = std::make_shared<engine::Texture>("Icon", 2, 2);
        return a;
    }

    // A native-ad panel as the scenes build it, activated later when `shown` is false.
    struct Panel {
        engine::SceneObject* root;
        engine::SceneObject* content;
        engine::SceneObject* placeholder;
        Native_Show* show;
    };
    Panel MakePanel(const std::string& name, bool shown = true) {
        engine::SceneObject& root = h.engine.activeScene().CreateObject(name);
        // The panel stays inactive until the references below are set, so that Native_Show first
        // runs on a complete panel.
        root.SetActive(false);
        engine::SceneObject& content = root.AddChild("Content");
        engine::SceneObject& placeholder = root.AddChild("Ad Loading");
        placeholder.SetActive(false);
        auto& show = root.AddComponent<Native_Show>();
        show.Native_Ad = content;
        show.adloading = placeholder;
        show.ICon = content.AddChild("Icon").AddComponent<engine::RawImage>();
        show.Header = content.AddChild("Headline").AddComponent<engine::Text>();
        show.Body = content.AddChild("Body").AddComponent<engine::Text>();
        root.SetActive(shown);
        return {&root, &content, &placeholder, &show};
    }
};

TEST_F(NativeAdTest, APanelShowsTheHeldAdWithoutTouchingItsContentObject) {
    net().FillNative(Assets("Night hills"));
    h.Frames(1);
    for (const char* name : {"Panel A", "Panel B"}) {
        const Panel panel = MakePanel(name);
        // No frame runs after MakePanel, so the texts must be in place as soon as the activation
        // returns.
        EXPECT_EQ(panel.show->Header->text, "Night hills") << name;
        EXPECT_EQ(panel.show->Body->text, "Eight levels by night.");
        EXPECT_TRUE(panel.show->ICon->texture);
        EXPECT_TRUE(panel.content->activeSelf());
        EXPECT_FALSE(panel.placeholder->activeSelf());
    }
    EXPECT_EQ(std::count(net().calls.begin(), net().calls.end(), "RegisterNativeHeadline Headline"),
              2)
        << "both panels show the same ad";
}

TEST_F(NativeAdTest, APanelShownBeforeAnAdKeepsItsPlaceholder) {
    const Panel early = MakePanel("Early");
    EXPECT_FALSE(early.content->activeSelf());
    EXPECT_TRUE(early.placeholder->activeSelf());
    EXPECT_EQ(log().Count("Native not load"), 1);
    // The ad arrives after the panel was activated; an open panel is not refreshed, so its
    // headline stays empty.
    net().FillNative(Assets("Night hills"));
    h.Frames(1);
    EXPECT_TRUE(early.show->Header->text.empty());
    EXPECT_TRUE(early.placeholder->activeSelf());
}

TEST_F(NativeAdTest, AFailedLoadIsRetriedEveryThreeSecondsOfGameTimeOnly) {
    net().FailNative({3, "no fill"});
    // Game time since the failure: 1 s here, nothing during the ten paused seconds, then 1.9 s
    // makes 2.9 s, still short of three. The last 0.2 s makes 3.1 s and the retry goes out.
    h.RunRealSeconds(1);
    h.engine.time().timeScale = 0;
    h.RunRealSeconds(10);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 0) << "no retry while paused";
    h.engine.time().timeScale = 1;
    h.RunRealSeconds(1.9);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 0);
    h.RunRealSeconds(0.2);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 1);
    // A retry that fails starts a new wait of three seconds, so the retries do not end after the
    // first.
    net().FailNative({3, "no fill"});
    h.RunRealSeconds(3.1);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 1);
    net().FillNative(Assets("At last"));
    // Ten seconds would hold three more retries if the timer were still running.
    h.RunRealSeconds(10);
    EXPECT_EQ(net().pendingLoads(ads::AdFormat::Native), 0) << "a loaded ad stops the retries";
    EXPECT_EQ(controller().nativeAd->headline(), "At last");
}

} // namespace
