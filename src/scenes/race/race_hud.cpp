/*
 * Builds the race's canvas and connects its widgets to the components that drive them.
 * BuildRaceHud creates the canvas and its CarInput, then passes them to builders that place
 * objects and store references in the manager, the input or a new component. The distance bar is
 * handed on as well: the best time hangs from it and the compact layout resizes it. The canvas
 * therefore comes first, and the bar comes before the pieces that use it.
 */
#include "scenes/race/race_hud.h"

#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/car_input.h"
#include "race/compact_hud.h"
#include "race/game_manager.h"
#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/race/finish_banner.h"
#include "scenes/race/goal_caption.h"
#include "scenes/race/player_marker.h"
#include "scenes/race/race_controls.h"
#include "scenes/race/race_gauge.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/run_screens.h"
#include "scenes/ui/ui_kit.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Panel;
using ui::Place;

// Gold with dark letters, so that they read over every sky and every car's colour.
constexpr engine::Color kDarkLetters{40, 30, 10, 255};

// The corner radius of 32 is half the panel's height of 64, which rounds its ends into a pill.
void Wallet(SceneObject& canvas, GameManager& manager) {
    SceneObject& panel =
        Place(canvas, "Wallet", ui::kTopLeft, {24, -24 - ui::BannerBand()}, {210, 64});
    Panel(panel, art::hud::kPanel, 32).outlineColor = art::hud::kPanelEdge;
    Place(panel, "Coin Icon", ui::kLeft, {10, 0}, {44, 44}).AddComponent<engine::Image>().sprite =
        art::CoinSprite();
    // The icon ends at 10 + 44 = 54, so the text starts 12 further on and ends at 196, inside the
    // panel's 210.
    auto& coins = Label(Place(panel, "Coins", ui::kLeft, {66, 0}, {130, 56}), "0", 34);
    coins.alignment = engine::TextAlign::Left;
    manager.CoinTXT = coins;
}

SceneObject& Distance(SceneObject& canvas, GameManager& manager) {
    SceneObject& bar = Place(canvas, "Distance", ui::kTop, {0, -30 - ui::BannerBand()}, {440, 26});
    Panel(bar, art::hud::kPanel, 13).outlineColor = art::hud::kPanelEdge;
    auto& slider = bar.AddComponent<engine::Slider>();
    // The slider shows progress and takes no input from the player.
    slider.interactable = false;
    SceneObject& fill = ui::Fill(bar, "Distance Fill");
    Panel(fill, art::hud::kGold, 13).raycastTarget = false;
    slider.fillRect = fill;
    // AddSettingsLoader looks for the bar through this field, so the HUD has to be built before
    // the loader.
    manager.DitanceSlider = slider;
    // The number ends at the bar's middle and its unit follows, so "157 m" sits centred.
    auto& number = Label(Place(bar, "Distance Number", {0.5f, 0}, {-106, -36}, {200, 36}), "0", 26);
    number.alignment = engine::TextAlign::Right;
    manager.DistanceTXT = number;
    auto& unit = Label(Place(bar, "Distance Unit", {0.5f, 0}, {24, -36}, {40, 36}), "m", 26);
    unit.alignment = engine::TextAlign::Left;
    for (engine::Text* text : {&number, &unit}) {
        text->outlineColor = kDarkLetters; // it lies on the sky, the palest included
        text->shadowColor = {};
    }
    return bar;
}

// On a screen of 4:3 or narrower the bar narrows, and the captions narrow to the gap between
// the wallet and the speedometer under the bar's readouts, so that they stay over the reset
// control.
void CompactTopRow(SceneObject& canvas, SceneObject& distance, SceneObject& captions) {
    auto& compact = canvas.AddComponent<CompactHud>();
    const float top = -ui::BannerBand();
    // The place matches the one Distance gives the bar; just the width drops, from 440 to 300.
    compact.Add(*distance.GetComponent<engine::RectTransform>(), {{0, top - 30}, {300, 26}});
    compact.Add(*captions.GetComponent<engine::RectTransform>(),
                {{0, top - 100}, {340, GoalCaption::kCaptionsHeight}});
}

// The position given here is a plain start at the bottom middle; PlayerMarker is the component
// that goes with the tag.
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
    // The component sits on the canvas because the banner itself starts inactive.
    auto& finish = canvas.AddComponent<FinishBanner>();
    finish.manager = manager;
    finish.banner = banner;
}

} // namespace

// CarInput has to exist before the gauge and the controls, which both take it.
void BuildRaceHud(engine::Scene& scene, const RaceParts& parts) {
    SceneObject& canvas = scene.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    auto& input = canvas.AddComponent<CarInput>();
    Wallet(canvas, parts.manager);
    SceneObject& distance = Distance(canvas, parts.manager);
    BuildBestTime(distance, parts);
    CompactTopRow(canvas, distance, BuildGoalCaption(canvas, parts.level, parts.bubble));
    YouMarker(canvas);
    Finish(canvas, parts.manager);
    // The returned meter can be dropped, as the gauge has already stored it in the input.
    BuildRaceGauge(canvas, input);
    BuildRaceControls(canvas, parts, input);
    BuildPauseMenu(canvas, parts);
    BuildWinPanel(canvas, parts);
}

} // namespace scenes
