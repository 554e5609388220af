// The house ads drawn in the real window under Xvfb, over a running game scene: the banner strip
// along the top, then an interstitial over everything with its "Close" button after 3 s.

#include "app/backends.h"
#include "app/options.h"
#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/game_content.h"

#include "platform/ads/banner_view.h"
#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/mobile_ads.h"
#include "platform/core/engine.h"

#include "support/headless.h"
#include "window_capture.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
namespace ads = engine::ads;

constexpr const char* kGameScene = "Sandbox_Render"; // a running game under the ads
constexpr engine::Color kBannerColour{30, 110, 70, 255};
constexpr engine::Color kInterstitialColour{150, 60, 40, 255};

// The background is the colour the test later looks for in the captured picture; the car colour
// only tints the sprite.
ads::HouseCreative Creative(std::string headline, std::string body, std::string action,
                            engine::Color background, engine::Color car) {
    ads::HouseCreative c;
    c.headline = std::move(headline);
    c.body = std::move(body);
    c.callToAction = std::move(action);
    c.background = background;
    c.accent = art::hud::kGas;
    c.picture = art::CarBodySprite(car);
    return c;
}

// True when red, green and blue are each within 12 of the wanted colour, limits included; alpha is
// ignored. For the banner's green of 110, values from 98 to 122 pass and 123 fails.
bool Near(const engine::RgbImage& image, int x, int y, engine::Color colour) {
    const uint8_t* p = image.At(x, y);
    constexpr int kNear = 12;
    return std::abs(p[0] - colour.r) <= kNear && std::abs(p[1] - colour.g) <= kNear &&
           std::abs(p[2] - colour.b) <= kNear;
}

class HouseAdsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run";
        }
        setenv("SDL_RENDER_DRIVER", "software", 1);
        folder = fs::temp_directory_path() / ("house-ads-window-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // Built with default options and no ads of its own; the ad network under test is made
        // separately below.
        backends = std::make_unique<app::Backends>(h.engine, app::Options{});
        std::string error;
        ASSERT_TRUE(backends->OpenWindowed(folder, error)) << error;
        backends->Attach();
        scenes::RegisterGameContent(h.engine);
        h.engine.scenes().LoadScene(kGameScene);

        ads::HouseAdSettings settings;
        // The order matters: the test expects the first creative in the banner and the second in
        // the interstitial, and tells them apart by their background colours.
        settings.creatives = {Creative("Hills by night", "Eight new levels under the stars.",
                                       "Play", kBannerColour, {240, 200, 60, 255}),
                              Creative("A faster ride",
                                       "Lighter, quicker, ready to race.\nFree to try today.",
                                       "Try it", kInterstitialColour, {80, 160, 240, 255})};
        settings.style.badge = art::hud::kGold;
        house = std::make_unique<ads::HouseAdNetwork>(h.engine, std::move(settings));
        sdk = std::make_unique<ads::MobileAds>(h.engine, *house);
        // No callback is given, so the second of frames that follows stands in for waiting until
        // the start-up is done.
        sdk->Initialize(nullptr);
        h.RunRealSeconds(1);
    }
    // Takes things down in the reverse of the order they were built: the SDK refers to the
    // network, so it goes first. The folder goes last, once the window that was opened with it is
    // closed.
    void TearDown() override {
        sdk.reset();
        house.reset();
        backends.reset();
        fs::remove_all(folder);
    }
    engine::RgbImage Capture(const std::string& name) {
        return CaptureFrame(*backends, h, folder / name);
    }

    testing_support::HeadlessEngine h;
    std::unique_ptr<app::Backends> backends;
    std::unique_ptr<ads::HouseAdNetwork> house;
    std::unique_ptr<ads::MobileAds> sdk;
    fs::path folder;
};

TEST_F(HouseAdsWindowTest, TheBannerAndTheInterstitialAreDrawnOverTheGame) {
    // A local of the test body, so it is destroyed before TearDown resets the SDK it refers to.
    ads::BannerView banner(*sdk, "banner", ads::AdSize::AnchoredAdaptiveLandscape(-1),
                           ads::AdPosition::Top);
    banner.LoadAd({});
    banner.Show();
    h.RunRealSeconds(1);
    const engine::RgbImage withBanner = Capture("banner.png");
    ASSERT_EQ(withBanner.width, 1280);
    EXPECT_TRUE(Near(withBanner, 900, 35, kBannerColour));   // the strip, between text and button
    EXPECT_FALSE(Near(withBanner, 900, 300, kBannerColour)); // the game below it

    std::unique_ptr<ads::InterstitialAd> ad;
    // The callback moves the loaded ad into the local, which stays null until then; the second
    // argument is ignored. Frames must run before the result is checked.
    ads::InterstitialAd::Load(*sdk, "interstitial", {}, [&ad](auto a, auto) { ad = std::move(a); });
    h.RunRealSeconds(1);
    ASSERT_TRUE(ad);
    ad->Show();
    h.RunRealSeconds(1);
    // Taken about a second after Show, while the ad is still in its 3 s wait.
    const engine::RgbImage waiting = Capture("interstitial-waiting.png");
    EXPECT_TRUE(Near(waiting, 100, 600, kInterstitialColour)); // over the whole screen
    // The same point had the banner's colour in the first capture, so this shows that the
    // interstitial is drawn above the banner.
    EXPECT_TRUE(Near(waiting, 900, 35, kInterstitialColour));  // the banner too
    // One second has passed already, so these two bring the ad to the 3 s at which its button
    // appears.
    h.RunRealSeconds(2);
    const engine::RgbImage closable = Capture("interstitial-closable.png");
    // The point is (1156, 69): 24 pixels in from the top right corner, then 100 further left and
    // 45 further down. The check is that the ad's background is covered there, not what covers it.
    EXPECT_FALSE(Near(closable, 1280 - 24 - 100, 24 + 45, kInterstitialColour)); // "Close"
}

} // namespace
