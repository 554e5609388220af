// A house native ad carries its creative for the game to draw; the views the game registers
// count its impression once and, where they take pointers, its clicks.

#include "ads_fixture.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace {

using namespace ads_testing;

class HouseNativeTest : public HouseAdsTest {
protected:
    // Builds the panel a game would draw the ad in. The two views are 160 wide and their positions
    // 300 apart, which leaves a gap of 140, so a tap on one cannot land on the other.
    HouseNativeTest() {
        Start(Settings());
        engine::SceneObject& canvas = h.engine.activeScene().CreateObject("Panel");
        canvas.AddComponent<engine::Canvas>();
        icon = &View(canvas, "ICon", {-200, 0});
        icon->AddComponent<engine::RawImage>();
        header = &View(canvas, "Header", {100, 0});
        header->AddComponent<engine::Text>();
    }
    static engine::SceneObject& View(engine::SceneObject& canvas, const char* name,
                                     engine::Vec2 at) {
        engine::SceneObject& view = canvas.AddChild(name);
        auto& rect = view.AddComponent<engine::RectTransform>();
        rect.anchoredPosition = at;
        rect.sizeDelta = {160, 160};
        return view;
    }
    // Waits for one native ad. The loader ends with this function, while the ad lives on through
    // the shared pointer that is returned.
    std::shared_ptr<ads::NativeAd> LoadNative() {
        ads::NativeAdLoader loader(*sdk, kUnit);
        std::shared_ptr<ads::NativeAd> loaded;
        loader.onNativeAdLoaded.AddListener([&loaded](auto ad) { loaded = ad; });
        loader.LoadAd({});
        RunUntil([&loaded] { return loaded != nullptr; });
        return loaded;
    }

    // Borrowed from the scene, which owns the panel and its views.
    engine::SceneObject* icon = nullptr;
    engine::SceneObject* header = nullptr;
};

TEST_F(HouseNativeTest, ItCarriesTheCreativeAndCountsOneImpression) {
    // A newly started network serves its first creative first, so the ad is compared with that
    // entry of the settings.
    const ads::HouseCreative creative = Settings().creatives[0];
    auto ad = LoadNative();
    EXPECT_EQ(ad->headline(), creative.headline);
    EXPECT_EQ(ad->body(), creative.body);
    EXPECT_EQ(ad->callToAction(), creative.callToAction);
    EXPECT_EQ(ad->storeLink(), creative.link);
    ASSERT_TRUE(ad->icon());
    EXPECT_EQ(ad->icon()->name, "Icon");

    std::vector<std::string> log;
    ad->onAdImpressionRecorded.AddListener([&log] { log.push_back("impression"); });
    ad->onAdClicked.AddListener([&log] { log.push_back("clicked"); });
    ad->RegisterIconView(*icon);
    ad->RegisterHeadlineView(*header);
    // The icon is registered a second time on purpose: three registrations over two views must
    // still record a single impression.
    ad->RegisterIconView(*icon);
    h.Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"impression"});

    EXPECT_TRUE(Tap("ICon"));
    EXPECT_FALSE(Tap("Header")); // a text takes no pointer
    h.Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"impression", "clicked"}));
    EXPECT_EQ(links, std::vector<std::string>{"link-one"});

    // Only the ad's hold on the view ends. The icon object stays in the panel, but after a frame
    // it no longer takes a tap.
    ad->Destroy(); // its button leaves the game's view
    h.Frames(1);
    EXPECT_FALSE(Tap("ICon"));
}

} // namespace
