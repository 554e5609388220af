/*
 * Builds the opening screen: a car driving along a long road, with the game's title and one Play
 * button over it. StartPoint1 gets a template for each car in the table and the camera gets a
 * follower, so the moving picture runs behind the canvas. Play goes through Load_Scene, whose
 * target is the main page.
 */
#include "menus/load_scene.h"
#include "race/start_point1.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "state/scene_names.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/core/scene.h"

namespace scenes {
namespace {

// The demonstration car drives at its top speed for minutes before the road ends.
constexpr float kRoadLength = StartPoint1::kDemoMaxSpeed * 600;
constexpr engine::Vec3 kCarStart{0, 1.6f, 0};
constexpr engine::Vec2 kCarOnScreen{0.3f, 0.3f}; // on the road, in front of the hills
constexpr float kTitleGap = 16;                  // under the banner's band

} // namespace

void BuildMainMenuScene(engine::Scene& scene, const engine::Resources& resources) {
    MenuWorld world = BuildMenuWorld(scene, kRoadLength);
    world.camera.AddComponent<SmoothFollow2D>().position = kCarOnScreen;
    engine::SceneObject& start = scene.CreateObject("StartPoint1");
    start.localPosition = kCarStart;
    auto& demo = start.AddComponent<StartPoint1>();
    // These are templates only: no car is instantiated here, and the demo component gets what it
    // needs to make one.
    for (const CarModel& car : CarTable()) {
        demo.cars.push_back(MakeCarTemplate(car));
    }
    engine::SceneObject& canvas = menu::MenuCanvas(scene, "Main Menu");
    // Offsets from the top anchor are negative downwards: the banner band's height plus 16.
    auto& title = ui::Label(
        ui::Place(canvas, "Game Title", ui::kTop, {0, -ui::BannerBand() - kTitleGap}, {1000, 120}),
        "Velmora Racing", 88);
    title.color = art::hud::kGold;
    auto& play = canvas.AddComponent<Load_Scene>();
    play.scene_string = std::string(scene_names::MainPage);
    engine::Button& button =
        menu::MenuButton(canvas, "Play", ui::kBottomRight, {-40, 40}, menu::kMainButtonSize,
                         art::hud::kGas, ClipNamed(resources, "Click"));
    ui::OnClick(button, play, &Load_Scene::OnCheckLoad);
    // Focus starts on Play, the one button made here.
    menu::Navigator(canvas).firstFocus = button;
}

} // namespace scenes
