// The banner's strip across the top of the screen covers nothing of a menu: every label and
// control of every bannered menu lies below it and above the bottom edge, on a 16:9 screen,
// a 4:3 one and a phone's 19.5:9; and the menu's keys never step onto it.

#include "race_fixture.h"

#include "ads/banner_size.h"
#include "menus/home_manager.h"
#include "scenes/home/register_home.h"

#include "platform/ads/house/banner_strip.h"
#include "platform/ui/button.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

namespace {

using testing_support::RaceFixture;

bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.min.x < b.max.x && a.max.x > b.min.x && a.min.y < b.max.y && a.max.y > b.min.y;
}

bool InBanner(const engine::SceneObject& o) {
    for (const engine::SceneObject* at = &o; at != nullptr; at = at->parent()) {
        if (at->name == "HouseBanner") {
            return true;
        }
    }
    return false;
}

class MenuBandTest : public RaceFixture {
protected:
    MenuBandTest() {
        scenes::home::RegisterHomeScenes(h.engine);
        HomeManager::isLoad = true; // no loading overlay over the home screen
    }

    // The banner as the house network draws it, over the scene open now; its rectangle.
    engine::UiRect ShowBanner() {
        engine::ads::HouseCreative creative;
        creative.headline = "Snow and jumps";
        creative.callToAction = "Race";
        engine::ads::BuildBannerStrip(h.engine, {"banner", BannerSize(), kBannerPosition}, creative,
                                      {}, [] {});
        h.Frames(1);
        ui.Invalidate();
        for (const engine::UiElement& e : ui.layout().elements()) {
            if (e.object->name == "Banner") {
                return e.rect;
            }
        }
        ADD_FAILURE() << "no banner drawn";
        return {};
    }
    // The labels and controls of the menu that the banner covers or that leave the screen.
    std::vector<std::string> Misplaced(const engine::UiRect& banner) {
        std::vector<std::string> found;
        for (const engine::UiElement& e : ui.layout().elements()) {
            const engine::SceneObject& o = *e.object;
            const bool shown = o.GetComponent<engine::Text>() != nullptr ||
                               o.GetComponent<engine::Button>() != nullptr;
            if (!shown || InBanner(o) || e.rect.Size().x <= 0) {
                continue;
            }
            if (Overlap(e.rect, banner) || e.rect.max.y > ui.screenSize().y + 0.5f) {
                found.push_back(o.name);
            }
        }
        return found;
    }
    // Whether Up, pressed as often as a menu has rows, lands the keys' focus on the banner,
    // where Enter would open the ad.
    bool KeysReachTheBanner() {
        const auto* navigator = h.engine.FindObjectOfType<engine::FocusNavigator>();
        for (int press = 0; press < 4; ++press) {
            input.PressKey(engine::Key::Up);
            h.Frames(1);
            input.ReleaseKey(engine::Key::Up);
            h.Frames(1);
            const engine::Component* focused = navigator ? navigator->Focused() : nullptr;
            if (focused != nullptr && InBanner(focused->gameObject())) {
                return true;
            }
        }
        return false;
    }
};

TEST_F(MenuBandTest, NothingOfAMenuOrTheRaceLiesUnderTheBannerOrBelowTheScreen) {
    const engine::Vec2 screens[] = {{1280, 720}, {960, 720}, {1560, 720}};
    const std::string_view menus[] = {scene_names::MainPage,      scene_names::MapSetting,
                                      scene_names::SelectedLevel, scene_names::VehicleSetting,
                                      scene_names::Home,          scene_names::ItemBrowser,
                                      scene_names::CardList,      scene_names::Settings,
                                      scene_names::TouchControls, scene_names::Track(1)};
    for (const engine::Vec2 screen : screens) {
        ui.SetScreenSize(screen);
        for (const std::string_view menu : menus) {
            SCOPED_TRACE(std::string(menu) + " at " + std::to_string(int(screen.x)) + "x" +
                         std::to_string(int(screen.y)));
            Open(std::string(menu));
            h.Frames(4); // the home design's menus load themselves once more as they arrive
            const engine::UiRect banner = ShowBanner();
            EXPECT_GT(banner.max.y, 60.0f * screen.y / 720) << "a banner of its full height";
            EXPECT_EQ(Misplaced(banner), std::vector<std::string>{});
            EXPECT_FALSE(KeysReachTheBanner());
            engine::SceneObject* strip = h.engine.Find("HouseBanner");
            ASSERT_NE(strip, nullptr);
            h.engine.Destroy(*strip);
            h.Frames(1);
        }
    }
}

} // namespace
