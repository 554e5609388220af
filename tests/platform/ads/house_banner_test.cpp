// A house banner is a strip along the top of the screen, there only while it has an ad and
// the game wants it shown, across scene loads, until destroyed.

#include "ads_fixture.h"

#include "platform/core/engine.h"

namespace {

using namespace ads_testing;

class HouseBannerTest : public HouseAdsTest {
protected:
    HouseBannerTest() {
        Start(Settings());
        h.engine.scenes().Add("Next", [](engine::Scene&) {});
        banner = std::make_unique<ads::BannerView>(
            *sdk, kUnit, ads::AdSize::AnchoredAdaptiveLandscape(ads::AdSize::kFullWidth),
            ads::AdPosition::Top);
        banner->onAdLoaded.AddListener([this] { log.push_back("loaded"); });
        banner->onAdImpressionRecorded.AddListener([this] { log.push_back("impression"); });
        banner->onAdClicked.AddListener([this] { log.push_back("clicked"); });
    }

    std::unique_ptr<ads::BannerView> banner;
    std::vector<std::string> log;
};

TEST_F(HouseBannerTest, TheStripShowsAtTheTopOnlyWhenLoadedAndShown) {
    banner->Show();
    banner->LoadAd({});
    EXPECT_FALSE(Shows("Banner"));
    RunUntil([this] { return !log.empty(); });
    EXPECT_EQ(log, (std::vector<std::string>{"loaded", "impression"}));
    ASSERT_TRUE(banner->responseInfo());
    EXPECT_EQ(banner->responseInfo()->adapterName, "HouseAdNetwork");

    ASSERT_TRUE(Shows("Banner"));
    const engine::UiRect strip = RectOf("Banner");
    EXPECT_EQ(strip.min.y, 0);
    EXPECT_EQ(strip.min.x, 0);
    EXPECT_EQ(strip.max.x, ui.screenSize().x);
    EXPECT_EQ(strip.max.y,
              static_cast<float>(banner->size().height)); // 1280×720: a canvas unit a pixel

    banner->Hide();
    EXPECT_FALSE(Shows("Banner"));
    banner->Show();
    h.engine.scenes().LoadScene("Next");
    h.Frames(2);
    EXPECT_TRUE(Shows("Banner"));
    EXPECT_EQ(log.size(), 2u); // one impression per ad loaded

    banner->Destroy();
    EXPECT_FALSE(Shows("Banner"));
    h.Frames(1);
    EXPECT_EQ(h.engine.Find("HouseBanner"), nullptr);
}

TEST_F(HouseBannerTest, ItsCallToActionIsAClickThatOpensTheLink) {
    banner->LoadAd({});
    banner->Show();
    RunUntil([this] { return log.size() == 2; });
    EXPECT_TRUE(Tap("Play"));
    h.Frames(1);
    EXPECT_EQ(log.back(), "clicked");
    EXPECT_EQ(links, std::vector<std::string>{"link-one"});

    banner->LoadAd({}); // the next creative takes the strip's place
    RunUntil([this] { return log.size() == 5; });
    EXPECT_FALSE(Shows("Play"));
    EXPECT_TRUE(Tap("Get it"));
}

} // namespace
