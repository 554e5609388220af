/*
 * Checks that start-up loads nothing until the privacy policy is accepted, and that the ads are
 * asked to start on acceptance and again on the next start. Start builds the panel and the loading
 * screen on one canvas and hands the loader to the panel, which sets it going. The start-up panel
 * records acceptance under keys::pp, while the main page and Loading use keys::PrivacyPolicy. The
 * access points outlive scene loads, so their request counts add up over several starts.
 */
#include "menu_fixture.h"

#include "menus/loading.h"
#include "menus/loading_start.h"
#include "menus/main_page.h"
#include "menus/privacy_panel_qv.h"
#include "state/keys.h"

namespace {

using testing_support::MenuFixture;

class PrivacyTest : public MenuFixture {
protected:
    PrivacyTest() { AddTarget("Main"); }

    // The start-up scene's panel over its loading screen, as the game starts.
    void Start() {
        Open([this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Start-up");
            auto& loading = canvas.AddComponent<Loading_Start>();
            loading.sceneName = "Main";
            engine::SceneObject& panel = canvas.AddChild("Privacy Panel");
            // Hidden at first, so a visible panel means that the component itself opened it.
            panel.SetActive(false);
            auto& privacy = canvas.AddComponent<PrivacyPanel_QV>();
            privacy.PPPanel = panel;
            privacy.Loading_Start = loading;
            privacy.OnAcceptPolicy.AddListener([this] { ++accepted; });
            // The locals have the same names as the fields, so this-> is needed to reach the
            // fields.
            this->loading = loading;
            this->privacy = privacy;
        });
    }
    bool PanelShown() { return privacy->PPPanel->activeSelf(); }
    // Moves the clock on by half a second, past the loader's start-up delay of 0.3 s, and then
    // reports whether a load is under way.
    bool Loads() {
        h.RunRealSeconds(0.5);
        return loading->sceneToLoad != nullptr;
    }

    engine::Ref<Loading_Start> loading;
    engine::Ref<PrivacyPanel_QV> privacy;
    int accepted = 0;
};

TEST_F(PrivacyTest, TheFirstStartWaitsForTheAcceptanceAndTheNextSkipsThePanel) {
    AddAdAccess();
    Start();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(Loads()) << "nothing loads before the policy is accepted";
    EXPECT_EQ(AdsInitilizer::instance->startRequests, 0);

    privacy->AcceptOurPrivacyPolicy();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Store().GetInt(keys::pp), keys::Yes);
    EXPECT_EQ(AdsInitilizer::instance->startRequests, 1);
    EXPECT_TRUE(Loads());
    EXPECT_EQ(accepted, 0) << "a fresh acceptance does not invoke the accepted-before event";

    // The same store is used again, so this start finds the acceptance recorded above and goes
    // straight on to loading.
    Start();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(AdsInitilizer::instance->startRequests, 2);
    EXPECT_EQ(accepted, 1);
    EXPECT_TRUE(Loads());
}

TEST_F(PrivacyTest, AStartWithoutTheAdAccessPointStillLoads) {
    Store().SetInt(keys::pp, keys::Yes);
    // AddAdAccess is not called here, so the panel has to get along without the access points.
    Start();
    EXPECT_TRUE(Loads());
    ASSERT_TRUE(RunUntil([&] { return Active() == "Main"; }, 60 * 10));
}

TEST_F(PrivacyTest, TheMainPageAcceptanceIsItsOwnAndLoadingReadsIt) {
    AddAdAccess();
    Open([](engine::Scene& scene) { scene.CreateObject("Page").AddComponent<Main_Page>(); });
    auto* page = h.engine.FindObjectOfType<Main_Page>();
    page->OnclickAccept();
    page->privacy_policyFunction();
    EXPECT_EQ(AdsInitilizer::instance->startRequests, 2);
    EXPECT_EQ(Store().GetInt(keys::PrivacyPolicy), keys::Yes);
    EXPECT_EQ(Store().GetInt(keys::pp), 0) << "the start-up panel keeps its own key";
    for (const bool acceptedBefore : {true, false}) {
        // Written before the scene opens, because Loading takes its answer from the key as it
        // starts. The true round and the false round each build a new component.
        Store().SetInt(keys::PrivacyPolicy, acceptedBefore ? keys::Yes : 0);
        Open([](engine::Scene& scene) { scene.CreateObject("Loading").AddComponent<Loading>(); });
        EXPECT_EQ(h.engine.FindObjectOfType<Loading>()->is_load, acceptedBefore);
    }
}

} // namespace
