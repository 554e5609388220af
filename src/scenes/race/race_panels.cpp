/*
 * Builds the pause menu and the win panel on the race's canvas and binds their buttons to the
 * race's components. Both consist of a dark cover over the whole canvas with a box of controls on
 * it, and both are hidden once built. The components that work with them, Pause and
 * LevelComplete_Controller, sit on objects outside the hidden part. References to the finished
 * panels are stored in Pause, GameManager and RaceGaps, which is how code elsewhere reaches them.
 */
#include "scenes/race/race_panels.h"

#include "menus/reward_video_ad_caller_qv.h"
#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/double_coins_button.h"
#include "race/game_manager.h"
#include "race/levelcomplete_controller.h"
#include "race/start_point.h"
#include "scenes/ads/native_ad_panel.h"
#include "scenes/art/hud_sprites.h"
#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"
#include "scenes/race/race_gaps.h"
#include "scenes/race/race_parts.h"
#include "scenes/race/run_screens.h"
#include "scenes/race/track_table.h"
#include "scenes/ui/ui_kit.h"
#include "state/controls.h"
#include "track/pause.h"

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Panel;
using ui::Place;

// An alpha of 150 out of 255 leaves the race dimly visible behind an open panel.
constexpr engine::Color kCover{0, 0, 0, 150};
constexpr engine::Color kBox{28, 32, 44, 240};
constexpr engine::Vec2 kButtonSize{240, 64};
constexpr const char* kStoreLink =
    "https://play.google.com/store/apps/details?id=com.velmora.racing";
constexpr int kRankRows = 3;

// `at` moves the box away from the cover's centre: the pause menu shifts it left to make room for
// the ad panel, the win panel shifts it down below the banner.
SceneObject& Box(SceneObject& cover, engine::Vec2 size, engine::Vec2 at = {}) {
    SceneObject& box = Place(cover, "Box", ui::kCentre, at, size);
    Panel(box, kBox, 28).outlineColor = art::hud::kPanelEdge;
    return box;
}

// Names and gaps are appended in the same pass, so index n in both lists belongs to place n + 1.
// The rows start at -150, -190 and -230 from the box's top.
void RankRows(SceneObject& box, LevelComplete_Controller& controller, RaceGaps& gaps) {
    for (int row = 0; row < kRankRows; ++row) {
        const float y = -150 - 40 * static_cast<float>(row);
        std::string place = std::to_string(row + 1);
        Label(Place(box, "Place " + place, ui::kTop, {-190, y}, {60, 40}), place + ".", 28);
        auto& text = Label(Place(box, "Rank " + place, ui::kTop, {-40, y}, {240, 40}),
                           RaceGaps::kUnranked, 28);
        controller.playerName.emplace_back(text);
        gaps.gaps.emplace_back(
            Label(Place(box, "Gap " + place, ui::kTop, {170, y}, {220, 40}), "", 24, false));
    }
}

// The buttons form two rows of two. The lower row spans 30 to 94 from the box's bottom, and the
// upper one starts at 110, leaving a gap of 16.
void WinButtons(SceneObject& box, const RaceParts& parts, LevelComplete_Controller& controller) {
    SceneObject& next = Place(box, "Next Level", ui::kBottomRight, {-30, 30}, kButtonSize);
    ui::OnClick(ui::TextButton(next, art::hud::kGas, "Next Level"), parts.level,
                &Active_Level::NextLevel);
    parts.level.nextLevelButton = next;
    SceneObject& retry = Place(box, "Retry", ui::kBottomLeft, {30, 30}, kButtonSize);
    ui::OnClick(ui::TextButton(retry, art::hud::kJump, "Retry"), parts.level,
                &Active_Level::OnCheclLoadLevel);
    SceneObject& twice = Place(box, "Double Coins", ui::kBottomLeft, {30, 110}, kButtonSize);
    auto& twiceButton = ui::TextButton(twice, art::hud::kGold, "Double Coins");
    // The offer and the ad caller share the button's object: the caller receives the click, while
    // the offer holds the button and its caption.
    auto& offer = twice.AddComponent<DoubleCoinsButton>();
    offer.button = twiceButton;
    // TextButton must have run by now, since the lookup by the child name "Text" is dereferenced
    // without a check.
    offer.label = twice.FindChild("Text")->GetComponent<engine::Text>();
    auto& doubler = twice.AddComponent<RewardVideoAdCaller_QV>();
    doubler.RewardInteger = 2;
    ui::OnClick(twiceButton, doubler, &RewardVideoAdCaller_QV::CallRewardedVideo);
    SceneObject& rate = Place(box, "Rate Us", ui::kBottomRight, {-30, 110}, kButtonSize);
    ui::OnClick(ui::TextButton(rate, art::hud::kPanel, "Rate Us"), controller,
                &LevelComplete_Controller::RateUsLoad);
}

} // namespace

// Pause is a component of the canvas, not of the menu, so hiding the menu leaves it in place for
// the pause button.
void BuildPauseMenu(SceneObject& canvas, const RaceParts& parts) {
    auto& pause = canvas.AddComponent<Pause>();
    pause.StartPoint = parts.start;
    pause.current_String = std::string(parts.track.scene);
    SceneObject& button = Place(canvas, std::string(controls::Pause), ui::kTopRight,
                                {-24, -170 - ui::BannerBand()}, {76, 76});
    ui::OnClick(ui::IconButton(button, art::PauseIconSprite()), pause, &Pause::Pausing);
    parts.bubble.Back_Data = button; // no pausing once the race has ended
    SceneObject& menu = ui::Fill(canvas, kPauseMenuName);
    menu.AddComponent<engine::Image>().color = kCover; // covers and blocks the race screen
    SceneObject& box = Box(menu, {520, 440}, {-230, 0});
    Label(Place(box, "Title", ui::kTop, {0, -30}, {400, 60}), "Paused", 44);
    BuildNativeAdPanel(menu, ui::kCentre, {270, 0});
    struct Choice {
        const char* name;
        engine::Color color;
        void (Pause::*op)();
    };
    // Names double as captions and object names, and the member pointers let one loop bind the
    // three clicks to the same Pause.
    const Choice choices[] = {{"Resume", art::hud::kGas, &Pause::Resume},
                              {"Retry", art::hud::kJump, &Pause::Retry},
                              {"Exit", art::hud::kBrake, &Pause::Exit}};
    float y = -110;
    for (const Choice& c : choices) {
        SceneObject& o = Place(box, c.name, ui::kTop, {0, y}, kButtonSize);
        ui::OnClick(ui::TextButton(o, c.color, c.name), pause, c.op);
        y -= 76;
    }
    // After three steps of 76 from -110, y is -338. The switch takes that fourth place and ends at
    // -402, inside the box's height of 440.
    BuildGhostSwitch(box, y, parts);
    pause.PauseMen = menu;
    menu.SetActive(false);
}

// The controller sits on an object that is active from the start, so the finish line finds
// its rows before the panel opens.
void BuildWinPanel(SceneObject& canvas, const RaceParts& parts) {
    // The screen stays active and carries the controller and RaceGaps; the panel below it is the
    // part that gets hidden.
    SceneObject& screen = ui::Fill(canvas, "Win Screen");
    auto& controller = screen.AddComponent<LevelComplete_Controller>();
    controller.storeLink = kStoreLink;
    SceneObject& panel = ui::Fill(screen, kWinPanelName);
    panel.AddComponent<engine::Image>().color = kCover;
    // Under the banner's band, which stays over the race.
    SceneObject& box = Box(panel, {640, 640}, {0, -ui::BannerBand() / 2});
    Label(Place(box, "Title", ui::kTop, {0, -26}, {500, 60}), "Level Complete", 44);
    Place(box, "Coin Icon", ui::kTop, {-40, -90}, {44, 44}).AddComponent<engine::Image>().sprite =
        art::CoinSprite();
    parts.bubble.coin_textWin =
        Label(Place(box, "Race Coins", ui::kTop, {30, -90}, {100, 44}), "0", 34);
    parts.bubble._cointText = Label(Place(box, "Wallet", ui::kTop, {200, -90}, {160, 44}), "", 28);
    auto& gaps = screen.AddComponent<RaceGaps>();
    // RaceGaps needs the same controller whose name rows RankRows fills, as the two lists are
    // matched by row.
    gaps.controller = controller;
    gaps.panel = panel;
    RankRows(box, controller, gaps);
    WinButtons(box, parts, controller);
    BuildWinTimes(box);
    BuildReplay(canvas, panel, box, parts);
    // The manager gets the inner panel, the object hidden on the next line, and not the screen
    // around it.
    parts.manager.youWinMenu = panel;
    panel.SetActive(false);
}

} // namespace scenes
