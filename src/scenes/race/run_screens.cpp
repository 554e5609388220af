/*
 * Builds the widgets for racing against the best run: the best-time pill, the ghost switch, the
 * times on the win panel and the replay controls. The builders are called from the HUD and panel
 * code, place their objects on the parent they are given, and store references in GhostRace,
 * WinTimes or ReplayViewer. Those components own the behaviour; the code here sets up layout,
 * colours and clicks. Several positions depend on the sizes of the boxes built by the callers.
 */
#include "scenes/race/run_screens.h"

#include "race/ghost_race.h"
#include "race/replay_viewer.h"
#include "race/win_times.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/run_look.h"
#include "scenes/race/race_parts.h"
#include "scenes/ui/ui_kit.h"

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Place;

// The middle of the parent's bottom edge; offsets are measured upwards from there.
constexpr engine::Vec2 kBottom{0.5f, 0};
constexpr engine::Color kGhostText{200, 230, 255, 255};
constexpr engine::Color kGhostEdge{200, 230, 255, 140};
constexpr engine::Color kBadgeText{40, 30, 0, 255};
constexpr engine::Vec2 kReplayButton{120, 72};
constexpr float kReplayGap = 14;
constexpr engine::Vec2 kSwitchSize{240, 64};

// One of the replay's buttons, `slot` places from the left of the bar.
engine::Button& ReplayButton(SceneObject& bar, const char* name, int slot, engine::Color color,
                             const char* caption) {
    // A slot is 120 + 14 = 134 wide, so the four start at 170, 304, 438 and 572. The last ends at
    // 692, inside the bar's 720; a fifth would not fit.
    const float x = 170 + (kReplayButton.x + kReplayGap) * static_cast<float>(slot);
    return ui::TextButton(Place(bar, name, ui::kLeft, {x, 0}, kReplayButton), color, caption);
}

// The viewer must already exist, because the clicks are bound to it and it receives the finished
// widgets.
void ReplayControls(SceneObject& canvas, ReplayViewer& viewer) {
    SceneObject& bar = Place(canvas, "Replay Controls", kBottom, {0, 24}, {720, 100});
    ui::Panel(bar, art::hud::kPanel, 30).outlineColor = art::hud::kPanelEdge;
    Label(Place(bar, "Replay Title", ui::kLeft, {24, 0}, {140, 60}), "Replay", 32);
    // Pause and Play share a place; one of them shows at a time.
    ui::OnClick(ReplayButton(bar, "Pause", 0, art::hud::kJump, "Pause"), viewer,
                &ReplayViewer::Pause);
    ui::OnClick(ReplayButton(bar, "Play", 0, art::hud::kGas, "Play"), viewer, &ReplayViewer::Play);
    auto& normal = ReplayButton(bar, "1×", 1, art::hud::kPanel, "1×");
    ui::OnClick(normal, viewer, &ReplayViewer::NormalSpeed);
    auto& twice = ReplayButton(bar, "2×", 2, art::hud::kPanel, "2×");
    ui::OnClick(twice, viewer, &ReplayViewer::DoubleSpeed);
    ui::OnClick(ReplayButton(bar, "Back", 3, art::hud::kBrake, "Back"), viewer,
                &ReplayViewer::Back);
    // The lookup goes by object name, so these strings must match the names given to ReplayButton
    // above.
    viewer.pauseButton = bar.FindChild("Pause");
    viewer.playButton = bar.FindChild("Play");
    // The viewer gets the images of the speed buttons and two colours to mark the chosen speed.
    // Both buttons are built in the unchosen colour.
    viewer.normalSpeedButton = normal.GetComponent<engine::Image>();
    viewer.doubleSpeedButton = twice.GetComponent<engine::Image>();
    viewer.chosenSpeed = art::hud::kGold;
    viewer.otherSpeed = art::hud::kPanel;
    viewer.controls = bar;
}

} // namespace

// A pill of the ghost's colour under the right end of the bar, beside the distance number.
void BuildBestTime(SceneObject& distanceBar, const RaceParts& parts) {
    // Anchored to the bar's right end, the pill keeps to that end when the compact layout narrows
    // the bar.
    SceneObject& readout = Place(distanceBar, "Best Time", {1, 0}, {0, -38}, {180, 34});
    ui::Panel(readout, art::hud::kPanel, 17).outlineColor = kGhostEdge;
    auto& text = Label(Place(readout, "Text", ui::kCentre, {}, {170, 34}), "", 22);
    text.color = kGhostText;
    // GhostRace gets the whole pill as well as its text, since clearing the text alone would leave
    // an empty frame.
    parts.ghosts.bestReadout = readout;
    parts.ghosts.bestText = text;
}

// Both buttons take the same place and both are built active; GhostRace holds the two objects so
// that one can give way to the other.
void BuildGhostSwitch(SceneObject& box, float y, const RaceParts& parts) {
    SceneObject& hide = Place(box, "Hide Ghost", ui::kTop, {0, y}, kSwitchSize);
    ui::OnClick(ui::TextButton(hide, art::hud::kPanel, "Hide Ghost"), parts.ghosts,
                &GhostRace::HideGhost);
    SceneObject& show = Place(box, "Show Ghost", ui::kTop, {0, y}, kSwitchSize);
    ui::OnClick(ui::TextButton(show, art::hud::kPanel, "Show Ghost"), parts.ghosts,
                &GhostRace::ShowGhost);
    parts.ghosts.hideButton = hide;
    parts.ghosts.showButton = show;
}

// The heights fit between the other parts of the box: the rank rows end at -270, the times span
// -278 to -322 and the badge -326 to -370. The replay button starts at 640 - 254 = 386 below the
// top.
void BuildWinTimes(SceneObject& box) {
    auto& times = box.AddComponent<WinTimes>();
    times.raceTime = Label(Place(box, "Race Time", ui::kTop, {-150, -278}, {280, 44}), "", 30);
    times.bestTime = Label(Place(box, "Race Best", ui::kTop, {150, -278}, {280, 44}), "", 30);
    SceneObject& badge = Place(box, "New Best", ui::kTop, {0, -326}, {200, 44});
    ui::Panel(badge, art::hud::kGold, 22);
    Label(Place(badge, "Text", ui::kCentre, {}, {200, 44}), "New best", 26).color = kBadgeText;
    times.newBest = badge;
}

void BuildReplay(SceneObject& canvas, SceneObject& panel, SceneObject& box,
                 const RaceParts& parts) {
    // The viewer has its own object on the canvas, so hiding the win panel does not hide the
    // viewer with it.
    SceneObject& screen = Place(canvas, "Replay Viewer", ui::kCentre, {}, {0, 0});
    auto& viewer = screen.AddComponent<ReplayViewer>();
    viewer.recorder = parts.recorder;
    viewer.winPanel = panel;
    // One look is made per car in CarTable's order, so an index into `looks` matches the table's
    // row.
    for (const CarModel& car : CarTable()) {
        viewer.looks.push_back(MakeRunLook(car, kReplayLook));
    }
    ReplayControls(canvas, viewer);
    // The upper row of win buttons ends at 110 + 64 = 174 from the bottom, which leaves 16 below
    // this button.
    SceneObject& watch = Place(box, "Watch replay", kBottom, {0, 190}, {260, 64});
    ui::OnClick(ui::TextButton(watch, art::hud::kJump, "Watch replay"), viewer,
                &ReplayViewer::Watch);
}

} // namespace scenes
