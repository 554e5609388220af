/*
 * Builds the main page, with display cars on a road behind a canvas of buttons, a privacy panel
 * and an exit dialog. Main_Page holds the cars, the links and the scrolling layers and answers the
 * buttons that need its logic, while Home and Settings open their scenes through components of
 * their own. The buttons are made first, and each one that opens a panel is wired to it once that
 * panel exists. Focus and back handling come last because they need the finished pieces.
 */
#include "menus/main_page.h"
#include "menus/open_scene.h"
#include "race/car_root.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_links.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "state/scene_names.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/core/scene.h"

namespace scenes {
namespace {

using engine::SceneObject;
using menu::Clip;

// The display car cruises; at this speed it drives for the whole 140 s of a visit.
constexpr float kDisplaySpeed = 9;
// For a visit of 140 s the car covers 9 × 140 = 1260, and the extra 300 keeps road ahead of it at
// the end.
constexpr float kRoadLength = kDisplaySpeed * Main_Page::kReloadSeconds + 300;
constexpr float kEngineVolume = 0.35f;
constexpr engine::Vec3 kCarStart{0, 1.6f, 0};
constexpr engine::Vec2 kCarOnScreen{0.3f, 0.3f};
constexpr float kMargin = 24;
// The title and its line under the banner's band; the ways in below them, clear of the road.
constexpr float kTitleGap = 8;
constexpr float kTitleHeight = 96;
constexpr float kSubtitleHeight = 40;
// Offset of the lower button from the bottom edge; the next one stands a button's height plus 16
// above it.
constexpr float kHomeButtonsY = 253;
constexpr float kHomeButtonGap = 16;
constexpr float kRowY = 24; // the row of buttons on the earth below the road
constexpr float kRowSpacing = 350;
constexpr engine::Vec2 kPlaySize{400, 150};
constexpr engine::Color kDark{30, 34, 46, 240};

// Makes one car per table entry, all at the same start and all switched off, so they do not pile
// up there before the page turns one on. Car and carControllers grow together, so one index finds
// both a car and its controller.
void DisplayCars(engine::Scene& scene, Main_Page& page) {
    for (const CarModel& model : CarTable()) {
        SceneObject& root = scene.Instantiate(MakeCarTemplate(model), kCarStart);
        // The template must hold a body with a controller and, on the same object, an audio
        // source, because both pointers are used without a test.
        CarController* car = BodyOf(&root);
        car->HoriTemp = 1;
        car->maxSpeed = kDisplaySpeed;
        car->GetComponent<engine::AudioSource>()->volume = kEngineVolume;
        root.SetActive(false);
        page.Car.emplace_back(root);
        page.carControllers.emplace_back(car);
    }
}

// The buttons the scene builder still needs after the rest are made: two to open panels that are
// built later, and one for the first focus. The members are references to components on the canvas
// and own nothing, so they are good only while those components live.
struct PageButtons {
    engine::Button& play;
    engine::Button& privacy;
    engine::Button& exit;
};

// The ways into the home screen and the settings, on the left above the road's car.
void HomeButtons(SceneObject& canvas, const Clip& click) {
    // Listed from the bottom up: Settings stands at 253 and Home above it.
    const std::pair<const char*, std::string_view> buttons[] = {{"Settings", scene_names::Settings},
                                                                {"Home", scene_names::Home}};
    float y = kHomeButtonsY;
    for (const auto& [caption, target] : buttons) {
        auto& button = menu::MenuButton(canvas, caption, ui::kBottomLeft, {kMargin + 20, y},
                                        menu::kButtonSize, art::hud::kJump, click);
        auto& open = button.gameObject().AddComponent<OpenScene>();
        // The view is copied, so the component owns its scene name.
        open.scene = std::string(target);
        ui::OnClick(button, open, &OpenScene::Open);
        y += menu::kButtonSize.y + kHomeButtonGap;
    }
}

PageButtons Buttons(SceneObject& canvas, Main_Page& page, const Clip& click) {
    auto& play = menu::MenuButton(canvas, "Play", ui::kRight, {-kMargin - 20, 40}, kPlaySize,
                                  art::hud::kGas, click);
    ui::OnClick(play, page, &Main_Page::OnClickPlayBtn);
    auto& more = menu::MenuButton(canvas, "More Games", ui::kBottom, {-kRowSpacing, kRowY},
                                  menu::kButtonSize, art::hud::kJump, click);
    ui::OnClick(more, page, &Main_Page::OnClickMore_Game);
    auto& rate = menu::MenuButton(canvas, "Rate Us", ui::kBottom, {0, kRowY}, menu::kButtonSize,
                                  art::hud::kGold, click);
    ui::OnClick(rate, page, &Main_Page::OnClickRate_Us);
    // Gets no action here, because the panel it opens does not exist yet; the caller wires it
    // through the returned struct.
    auto& privacy = menu::MenuButton(canvas, "Privacy", ui::kBottom, {kRowSpacing, kRowY},
                                     menu::kButtonSize, kDark, click);
    auto& exit =
        menu::MenuButton(canvas, "Exit", ui::kTopRight, {-kMargin, -ui::BannerBand() - kMargin},
                         {200, menu::kTouchSize}, art::hud::kBrake, click);
    // Exit ends up with two actions: this call on the page, and the one added by the scene builder
    // that shows the dialog.
    ui::OnClick(exit, page, &Main_Page::ExitClick);
    HomeButtons(canvas, click);
    return {play, privacy, exit};
}

// Built after the page's buttons, so it covers them.
SceneObject& PrivacyPanel(SceneObject& canvas, Main_Page& page, const Clip& click) {
    SceneObject& box = menu::Dialog(canvas, "Privacy Panel", {960, 440}, "Privacy Policy",
                                    {"Velmora Racing shows ads to stay free.",
                                     "Our ad partners may use data from this device.",
                                     "Read our policy, then accept it to get fitting ads."});
    // The box's parent is the whole panel, so hiding it takes everything inside away together.
    SceneObject& panel = *box.parent();
    // Reading the policy leaves the panel open, so the player can still accept it or put it off.
    // Accept and Later each call the page and also close the panel.
    auto& read = menu::MenuButton(box, "Privacy Policy", ui::kBottom, {-310, 36}, {290, 112},
                                  art::hud::kPanel, click);
    ui::OnClick(read, page, &Main_Page::Vist_Web);
    auto& accept =
        menu::MenuButton(box, "Accept", ui::kBottom, {0, 36}, {290, 112}, art::hud::kGas, click);
    ui::OnClick(accept, page, &Main_Page::privacy_policyFunction);
    ui::Shows(accept, panel, false);
    auto& later =
        menu::MenuButton(box, "Later", ui::kBottom, {310, 36}, {290, 112}, art::hud::kJump, click);
    ui::OnClick(later, page, &Main_Page::OnclickLater);
    ui::Shows(later, panel, false);
    return panel;
}

SceneObject& ExitDialog(SceneObject& canvas, Main_Page& page, const Clip& click) {
    SceneObject& box = menu::Dialog(canvas, "Exit Dialog", {700, 360}, "Leave the Game?",
                                    {"Your coins and progress are saved."});
    SceneObject& dialog = *box.parent();
    // No first: the keys' focus lands on it, so two presses of Enter do not quit.
    auto& no =
        menu::MenuButton(box, "No", ui::kBottom, {-150, 36}, {260, 112}, art::hud::kGas, click);
    // Yes leaves the dialog up and tells the page, while No tells the page and hides the dialog.
    auto& yes =
        menu::MenuButton(box, "Yes", ui::kBottom, {150, 36}, {260, 112}, art::hud::kBrake, click);
    ui::OnClick(yes, page, &Main_Page::OnClickyes);
    ui::OnClick(no, page, &Main_Page::OnClickNo);
    ui::Shows(no, dialog, false);
    return dialog;
}

} // namespace

void BuildMainPageScene(engine::Scene& scene, const engine::Resources& resources) {
    MenuWorld world = BuildMenuWorld(scene, kRoadLength);
    world.camera.AddComponent<SmoothFollow2D>().position = kCarOnScreen;
    SceneObject& cars = scene.CreateObject("Display Cars");
    auto& page = cars.AddComponent<Main_Page>();
    DisplayCars(scene, page);
    SceneObject& canvas = menu::MenuCanvas(scene, "Main Page");
    page.ScrollTexture_Menu = world.scrolls;
    page.moreGamesLink = kMoreGamesLink;
    page.rateUsLink = kStorePageLink;
    page.privacyPolicyLink = kPrivacyPolicyLink;
    // The subtitle hangs from the same value: its top is titleTop plus the title's 96, so the two
    // lines move together when the banner's band changes.
    const float titleTop = ui::BannerBand() + kTitleGap;
    auto& title = ui::Label(
        ui::Place(canvas, "Game Title", ui::kTopLeft, {40, -titleTop}, {660, kTitleHeight}),
        "Velmora Racing", 72);
    title.color = art::hud::kGold;
    title.alignment = engine::TextAlign::Left;
    auto& subtitle = ui::Label(ui::Place(canvas, "Subtitle", ui::kTopLeft,
                                         {44, -titleTop - kTitleHeight}, {660, kSubtitleHeight}),
                               "Hill racing on six tracks", 30);
    subtitle.alignment = engine::TextAlign::Left;
    const Clip click = ClipNamed(resources, "Click");
    const PageButtons buttons = Buttons(canvas, page, click);
    SceneObject& privacy = PrivacyPanel(canvas, page, click);
    ui::Shows(buttons.privacy, privacy, true);
    SceneObject& exit = ExitDialog(canvas, page, click);
    ui::Shows(buttons.exit, exit, true);
    menu::Navigator(canvas).firstFocus = buttons.play;
    menu::GoesBack(canvas, buttons.exit, {&privacy, &exit}); // back on the page: the exit dialog
}

} // namespace scenes
