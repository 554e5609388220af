// The game's own house ads in the real window under Xvfb, over a race of track 1: the banner at
// the top, an interstitial, a rewarded video counting down, and the pause menu's native-ad
// card. With VELMORA_SCREENSHOTS set, the pictures are also kept in that folder.

#include "ads/ads_initilizer.h"
#include "ads/assign_ad_ids_qv.h"
#include "ads/check_internet_connectivity_qv.h"
#include "ads/google_admob_controller.h"
#include "app/backends.h"
#include "app/house_ads.h"
#include "app/options.h"
#include "scenes/ads/ad_objects.h"
#include "scenes/ads/native_ad_panel.h"
#include "scenes/game_content.h"
#include "scenes/menus/menu_links.h"
#include "state/controls.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/text.h"

#include "support/headless.h"
#include "support/settings_fixture.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

class GameAdsWindowTest : public SettingsFixture {
protected:
    void SetUp() override {
        // A skip here also skips the test body, but GoogleTest still calls TearDown, which then
        // resets a null pointer and does nothing.
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run";
        }
        // SDL reads this variable when the renderer is created, so it must be set before
        // OpenWindowed.
        setenv("SDL_RENDER_DRIVER", "software", 1);
        backends = std::make_unique<app::Backends>(h.engine, app::Options{},
                                                   app::GameHouseAds(&Store(), true));
        std::string error;
        ASSERT_TRUE(backends->OpenWindowed(Directory(), error)) << error;
        backends->Attach();
        h.engine.services().Provide(&Store());
        Store().SetInt(keys::currentTrack, 1);
        scenes::RegisterGameContent(h.engine);
        h.engine.scenes().LoadScene("Track1");
        scenes::BuildAdObjects(h.engine.activeScene(), scenes::kPrivacyPolicyLink);
        // The loopback address points the connectivity check at this machine, so the test does not
        // depend on an outside network. The instance is used without a null check, so the ad
        // objects must be built first.
        CheckInternetConnectivity_QV::_instance->publicAddress = "127.0.0.1";
        h.RunRealSeconds(1);
        AdsInitilizer::instance->CallAdsNow();
        h.RunRealSeconds(2);
    }
    void TearDown() override { backends.reset(); }

    engine::RgbImage Capture(const std::string& name) {
        const engine::RgbImage image = CaptureFrame(*backends, h, Directory() / name);
        // The picture is first written to the test's own directory and then copied. copy_file
        // throws if the target folder does not exist, and replaces a picture left by an earlier
        // run.
        if (const char* keep = std::getenv("VELMORA_SCREENSHOTS")) {
            fs::copy_file(Directory() / name, fs::path(keep) / name,
                          fs::copy_options::overwrite_existing);
        }
        return image;
    }
    // Presses and releases pointer 1 at the centre of the named UI element, with a frame after
    // each so that the press and the release are handled separately. Returns false, with no input
    // sent, when the layout has no such element.
    bool Tap(const std::string& name) {
        engine::UiSystem& ui = backends->ui();
        engine::Vec2 at;
        ui.Invalidate();
        if (!ui.CentreOf(name, at)) {
            return false;
        }
        ui.pointers().Down(1, at);
        h.Frames(1);
        ui.pointers().Up(1, at);
        h.Frames(1);
        return true;
    }
    // Only asks whether the layout can place the name; it does not look at the pixels drawn.
    bool Shows(const std::string& name) {
        backends->ui().Invalidate();
        engine::Vec2 at;
        return backends->ui().CentreOf(name, at);
    }
    // A missing object, an object without a Text and an empty text all give an empty string, so a
    // check for non-empty text covers all three.
    std::string TextOf(const std::string& name) {
        engine::SceneObject* o = h.engine.Find(name);
        const auto* text = o != nullptr ? o->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->text : std::string();
    }

    // Declared before physics and backends, which are both built on its engine: members are
    // destroyed in reverse order, so the engine outlives them.
    testing_support::HeadlessEngine h;
    engine::PhysicsWorld physics{h.engine};
    std::unique_ptr<app::Backends> backends;
};

TEST_F(GameAdsWindowTest, EveryFormatShowsOverTheRace) {
    ASSERT_TRUE(Tap("Consent")) << "the consent form comes first, over everything";
    AssignAdIds_QV::instance->ShowBanner();
    h.RunRealSeconds(4);
    ASSERT_TRUE(Shows("Banner"));
    EXPECT_EQ(Capture("ads-banner.png").width, 1280);

    GoogleAdmobController::s_Instance->ShowAdInterstitial();
    h.RunRealSeconds(1);
    EXPECT_TRUE(Shows("Headline"));
    Capture("ads-interstitial.png");
    // With the second above, the ad has been up for about 4 s when "Close" is tapped.
    h.RunRealSeconds(3);
    ASSERT_TRUE(Tap("Close"));
    h.RunRealSeconds(1);

    bool paid = false;
    GoogleAdmobController::s_Instance->ShowAdRewardedAd([&paid] { paid = true; });
    h.RunRealSeconds(4);
    EXPECT_TRUE(TextOf("Countdown").starts_with("Reward in ")) << TextOf("Countdown");
    Capture("ads-rewarded.png");
    ASSERT_TRUE(Tap("Close"));
    // The extra second gives a reward that arrives late time to set the flag before it is checked.
    h.RunRealSeconds(1);
    EXPECT_FALSE(paid) << "closed before its end";

    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    h.RunRealSeconds(4);
    Tap("Close"); // the pause's interstitial, when one was ready
    h.RunRealSeconds(1);
    ASSERT_TRUE(Shows(scenes::kNativeAdPanelName));
    EXPECT_FALSE(TextOf("Native Headline").empty());
    Capture("ads-native.png");
}

} // namespace
