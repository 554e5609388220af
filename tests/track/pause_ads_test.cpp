/*
 * Checks that the pause menu stops and restarts the clock, and when it asks for an interstitial.
 * Most of the setup is in the constructor, but the ad stage is created only by the test that needs
 * it, so the others run without an access point.
 */
#include "support/ad_stage.h"
#include "support/headless.h"
#include "support/settings_fixture.h"

#include "ads/assign_ad_ids_qv.h"
#include "state/keys.h"
#include "track/pause.h"

#include <memory>

namespace {

// The pause menu asks for an interstitial only while "Ad" is 0, and only through an access
// point that exists.
class PauseAdsTest : public SettingsFixture {
protected:
    PauseAdsTest() {
        h.engine.services().Provide(&Store());
        // Written before Pause is added, so that a later 0 can only come from the menu clearing
        // it.
        Store().SetInt(keys::Ad, 1);
        engine::SceneObject& o = h.engine.activeScene().CreateObject("Pause");
        menu = &o.AddChild("Menu");
        pause = &o.AddComponent<Pause>();
        pause->PauseMen = *menu;
    }
    ~PauseAdsTest() override { h.engine.time().timeScale = 1; }

    // Every interstitial asked for finds none loaded and says so.
    int InterstitialRequests() const {
        // Counts over the whole life of the stage, so `ads` must be set and the totals add up
        // across pauses.
        return ads->log.Count("error: Interstitial ad is not ready yet.");
    }

    testing_support::HeadlessEngine h;
    engine::SceneObject* menu = nullptr;
    Pause* pause = nullptr;
    // Declared after the engine it is given, so it is destroyed first.
    std::unique_ptr<testing_support::AdStage> ads;
};

TEST_F(PauseAdsTest, TheMenuClearsTheAdMarkWhenItStarts) {
    // The default of -1 makes a missing key fail too.
    EXPECT_EQ(Store().GetInt(keys::Ad, -1), 0);
}

TEST_F(PauseAdsTest, PausingFreezesWithOrWithoutAnAccessPoint) {
    ASSERT_FALSE(AssignAdIds_QV::instance);
    pause->Pausing();
    EXPECT_EQ(h.engine.time().timeScale, 0);
    EXPECT_TRUE(menu->activeSelf());
    pause->Resume();
    EXPECT_EQ(h.engine.time().timeScale, 1);
    EXPECT_FALSE(menu->activeSelf());
}

TEST_F(PauseAdsTest, AnInterstitialOnlyBeforeTheFinish) {
    ads = std::make_unique<testing_support::AdStage>(h.engine);
    struct Case {
        int ad;
        int requests;
    };
    // `requests` is a running total: 1 after the first pause, still 1 while Ad is 1, then 2.
    for (const Case c : {Case{0, 1}, Case{1, 1}, Case{0, 2}}) {
        Store().SetInt(keys::Ad, c.ad);
        pause->Pausing();
        pause->Resume();
        EXPECT_EQ(InterstitialRequests(), c.requests) << "Ad " << c.ad;
    }
}

} // namespace
