/*
 * Opens a main page scene of the test's own making, with inactive cars and scrolling backgrounds,
 * and checks which car the page shows and when it reloads itself. The scene's builder counts
 * visits, so a reload that the page starts shows as a higher count. Page looks the component up
 * afresh on each call, because every load replaces it.
 */
#include "menu_fixture.h"

#include "menus/main_page.h"
#include "race/random_index.h"
#include "state/scene_names.h"
#include "track/scroll_texture_menu.h"
#include "vehicle/car_controller.h"

#include "platform/render/quad_renderer.h"

#include <set>
#include <string>

namespace {

using testing_support::MenuFixture;

constexpr int kCars = 3;
constexpr int kBackgrounds = 2;

class MainPageTest : public MenuFixture {
protected:
    MainPageTest() {
        h.engine.scenes().Add(std::string(scene_names::MainPage), [this](engine::Scene& scene) {
            ++visits;
            auto& page = scene.CreateObject("Main Page").AddComponent<Main_Page>();
            for (int i = 0; i < kCars; ++i) {
                engine::SceneObject& car = scene.CreateObject("Car " + std::to_string(i));
                // Car and carControllers are filled in step, so one index names the same car in
                // both; the check on the backgrounds depends on this.
                page.carControllers.emplace_back(car.AddComponent<CarController>());
                // With all cars switched off here, an active one must have been switched on by the
                // page.
                car.SetActive(false);
                page.Car.emplace_back(car);
            }
            for (int i = 0; i < kBackgrounds; ++i) {
                engine::SceneObject& band = scene.CreateObject("Band");
                auto& scroll = band.AddComponent<ScrollTexture_Menu>();
                scroll.meshRenderer = band.AddComponent<engine::QuadRenderer>();
                page.ScrollTexture_Menu.emplace_back(scroll);
            }
        });
    }
    void Visit() {
        h.engine.scenes().LoadScene(scene_names::MainPage);
        h.Frames(2); // opened, then started
    }
    Main_Page& Page() { return *h.engine.FindObjectOfType<Main_Page>(); }

    int visits = 0;
};

TEST_F(MainPageTest, EachVisitShowsOneCarAndEveryBackgroundFollowsIt) {
    // A fixed seed makes the twelve draws repeatable, so the check that every car comes up does
    // not hang on chance.
    SeedRandomIndex(7);
    std::set<int> shown;
    for (int visit = 0; visit < 12; ++visit) {
        Visit();
        int active = -1, count = 0;
        for (int i = 0; i < kCars; ++i) {
            if (Page().Car[static_cast<size_t>(i)]->activeSelf()) {
                active = i;
                ++count;
            }
        }
        ASSERT_EQ(count, 1);
        shown.insert(active);
        for (const auto& scroll : Page().ScrollTexture_Menu) {
            EXPECT_EQ(scroll->CarController, Page().carControllers[static_cast<size_t>(active)]);
        }
    }
    EXPECT_EQ(shown.size(), static_cast<size_t>(kCars)) << "every car comes up in time";
}

TEST_F(MainPageTest, AnIdlePageReloadsItselfEvery140Seconds) {
    AddAdAccess();
    Visit();
    EXPECT_TRUE(AssignAdIds_QV::instance->bannerShown);
    const double opened = GameTime();
    // Stops half a second short of the 140, when no reload may have happened; the 60 frames
    // allowed next cover the rest.
    h.RunRealSeconds(139.5);
    EXPECT_EQ(visits, 1);
    ASSERT_TRUE(RunUntil([&] { return visits == 2; }, 60));
    EXPECT_NEAR(GameTime() - opened, Main_Page::kReloadSeconds, 0.1);
    ASSERT_TRUE(RunUntil([&] { return visits == 3; }, 60 * 141));
    // The reloaded page starts its own count, so the second reload comes at about 2 * 140 = 280 s,
    // with twice the tolerance because both delays add up.
    EXPECT_NEAR(GameTime() - opened, 2 * Main_Page::kReloadSeconds, 0.2);
}

} // namespace
