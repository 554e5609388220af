#include "scenes/race/race_hud.h"

#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/car_input.h"
#include "race/game_manager.h"
#include "race/speed_meter_controller.h"
#include "scenes/art/hud_sprites.h"
#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/race/finish_banner.h"
#include "scenes/race/player_marker.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/run_screens.h"
#include "scenes/ui/ui_kit.h"
#include "state/controls.h"

#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Panel;
using ui::Place;

// The needle rests at the lower left and sweeps three quarters of a turn clockwise.
constexpr float kNeedleRestDegrees =
    SpeedMeter_Controller::kDegreesPerKmh * SpeedMeter_Controller::kFullScaleKmh / 2;

void Wallet(SceneObject& canvas, GameManager& manager) {
    SceneObject& panel = Place(canvas, "Wallet", ui::kTopLeft, {24, -24}, {210, 64});
    Panel(panel, art::hud::kPanel, 32).outlineColor = art::hud::kPanelEdge;
    Place(panel, "Coin Icon", ui::kLeft, {10, 0}, {44, 44}).AddComponent<engine::Image>().sprite =
        art::CoinSprite();
    auto& coins = Label(Place(panel, "Coins", ui::kLeft, {66, 0}, {130, 56}), "0", 34);
    coins.alignment = engine::TextAlign::Left;
    manager.CoinTXT = coins;
}

SceneObject& Distance(SceneObject& canvas, GameManager& manager) {
    SceneObject& bar = Place(canvas, "Distance", ui::kTop, {0, -30}, {440, 26});
    Panel(bar, art::hud::kPanel, 13).outlineColor = art::hud::kPanelEdge;
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    SceneObject& fill = ui::Fill(bar, "Distance Fill");
    Panel(fill, art::hud::kGold, 13).raycastTarget = false;
    slider.fillRect = fill;
    manager.DitanceSlider = slider;
    manager.DistanceTXT =
        Label(Place(bar, "Distance Number", {0.5f, 0}, {0, -36}, {200, 36}), "0", 26);
    return bar;
}

void Captions(SceneObject& canvas, Active_Level& level, BubbleLoad& bubble) {
    SceneObject& captions = Place(canvas, "Level Captions", ui::kTop, {0, -110}, {600, 70});
    level.Level_text = Label(Place(captions, "Level", ui::kTop, {0, 0}, {600, 36}), "", 30);
    level.LevelText = Label(Place(captions, "Goal", ui::kTop, {0, -36}, {600, 30}), "", 22);
    captions.SetActive(false);
    bubble.levelText = captions;
}

SpeedMeter_Controller& Speedometer(SceneObject& canvas, CarInput& input) {
    SceneObject& dial = Place(canvas, "Speedometer", ui::kTopRight, {-130, -20}, {130, 130});
    Panel(dial, art::hud::kPanel, 65).outlineColor = art::hud::kPanelEdge;
    SceneObject& pivot = Place(dial, "Needle", ui::kCentre, {}, {0, 0});
    SceneObject& bar = Place(pivot, "Needle Bar", {0.5f, 0}, {}, {6, 46});
    bar.localRotation = kNeedleRestDegrees;
    Panel(bar, art::hud::kBrake, 3).raycastTarget = false;
    auto& meter = dial.AddComponent<SpeedMeter_Controller>();
    meter.needleTransform = pivot;
    input.SpeedMeter_Controller = meter;
    // In the gap below the dial's sweep, clear of the needle.
    input.SpeedText = Label(Place(dial, "Speed", ui::kCentre, {0, -36}, {64, 30}), "0", 26);
    Label(Place(dial, "Unit", ui::kCentre, {0, -54}, {64, 16}), "km/h", 13, false);
    return meter;
}

// The overlay the race start shows at 3.5 s: pedals, jump and horns.
void Controls(SceneObject& canvas, const RaceParts& parts, CarInput& input) {
    SceneObject& brake =
        Place(canvas, std::string(controls::Brake), ui::kBottomLeft, {40, 36}, {200, 156});
    SceneObject& gas =
        Place(canvas, std::string(controls::Gas), ui::kBottomRight, {-44, 30}, {150, 232});
    SceneObject& jump =
        Place(canvas, std::string(controls::Jump), ui::kBottomRight, {-222, 40}, {128, 128});
    auto& gasButton = ui::IconButton(gas, art::GasPedalSprite());
    ui::OnPress(gasButton, input, &CarInput::Gas);
    ui::OnRelease(gasButton, input, &CarInput::ReleaseGasBrake);
    input.gasPedal = gasButton;
    auto& brakeButton = ui::IconButton(brake, art::BrakePedalSprite());
    ui::OnPress(brakeButton, input, &CarInput::Brake);
    ui::OnRelease(brakeButton, input, &CarInput::ReleaseGasBrake);
    input.brakePedal = brakeButton;
    parts.manager.Jump = ui::IconButton(jump, art::JumpIconSprite());
    parts.bubble.UiObject = {gas, brake, jump};
    void (Active_Level::*horns[])() = {&Active_Level::PlayHorn, &Active_Level::PlayHorn1,
                                       &Active_Level::PlayHorn2};
    for (size_t i = 0; i < std::size(horns); ++i) {
        SceneObject& horn = Place(canvas, kHornControls[i], ui::kBottomLeft,
                                  {270 + 100 * static_cast<float>(i), 40}, {84, 84});
        std::string caption = "H";
        auto& button = ui::TextButton(horn, art::hud::kJump, caption.append(std::to_string(i + 1)));
        ui::OnClick(button, parts.level, horns[i]);
        parts.bubble.UiObject.emplace_back(horn);
    }
}

// Gold with dark letters, so that they read over every sky and every car's colour.
constexpr engine::Color kDarkLetters{40, 30, 10, 255};

void YouMarker(SceneObject& canvas) {
    SceneObject& marker = Place(canvas, "You Marker", {0.5f, 0}, {0, 0}, {92, 42});
    Panel(marker, art::hud::kGold, 21).outlineColor = art::hud::kShadow;
    Label(ui::Fill(marker, "You Tag"), "YOU", 26).color = kDarkLetters;
    marker.AddComponent<PlayerMarker>();
}

void Finish(SceneObject& canvas, GameManager& manager) {
    SceneObject& banner = Place(canvas, "Finish Banner", ui::kCentre, {0, 80}, {440, 120});
    Panel(banner, art::hud::kGold, 36).outlineColor = art::hud::kShadow;
    Label(ui::Fill(banner, "Finish Text"), "Finish!", 68).color = kDarkLetters;
    banner.SetActive(false);
    auto& finish = canvas.AddComponent<FinishBanner>();
    finish.manager = manager;
    finish.banner = banner;
}

} // namespace

void BuildRaceHud(engine::Scene& scene, const RaceParts& parts) {
    SceneObject& canvas = scene.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    auto& input = canvas.AddComponent<CarInput>();
    Wallet(canvas, parts.manager);
    BuildBestTime(Distance(canvas, parts.manager), parts);
    Captions(canvas, parts.level, parts.bubble);
    YouMarker(canvas);
    Finish(canvas, parts.manager);
    Speedometer(canvas, input);
    Controls(canvas, parts, input);
    BuildPauseMenu(canvas, parts);
    BuildWinPanel(canvas, parts);
}

} // namespace scenes
