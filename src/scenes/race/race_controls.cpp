/*
 * Builds the four touch controls, their glows, the one-button hint and the reset control, and
 * connects them to the components that act on them. The gas pedal reports to OneButtonDrive, which
 * holds a ref to CarInput, while the brake talks to CarInput directly. The order gas, brake, jump,
 * horn is shared by the default layout's rectangles and the list given to TouchControlLayout, so
 * it has to be kept in both.
 */
#include "scenes/race/race_controls.h"

#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/car_input.h"
#include "race/car_recovery.h"
#include "race/control_glow.h"
#include "race/game_manager.h"
#include "race/horn_button.h"
#include "race/one_button_drive.h"
#include "race/touch_control_layout.h"
#include "scenes/art/hud_sprites.h"
#include "scenes/art/palette.h"
#include "scenes/race/race_parts.h"
#include "scenes/ui/ui_kit.h"
#include "state/controls.h"
#include "state/touch_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace scenes {
namespace {

using engine::SceneObject;
using ui::Label;
using ui::Panel;
using ui::Place;

constexpr engine::Color kGlowFill{255, 236, 150, 90};
constexpr float kGlowMargin = 14;
constexpr float kGlowEdge = 9;
constexpr engine::Vec2 kResetSize{230, 96};
constexpr float kResetBelowTop = 206; // under the banner's band, over the controls' area
constexpr engine::Color kResetInk{40, 30, 10, 255};
constexpr float kRound = 1000; // a corner radius past half the size: a circle

// At the default layout's place on the reference screen until the layout component moves it.
SceneObject& Control(SceneObject& canvas, std::string_view name, int index) {
    // The index picks the rectangle: 0 gas, 1 brake, 2 jump, 3 horn. Its lower left corner and
    // size are used as they are, hence the bottom left anchor.
    const engine::UiRect r =
        touch_layout::Default(engine::Canvas::kReferenceResolution.x).rects[index];
    return Place(canvas, std::string(name), ui::kBottomLeft, r.min, r.Size());
}

// A bright rim and a light wash over the control while it is held.
void Glow(SceneObject& control, engine::Button& button, bool round) {
    SceneObject& glow = ui::Fill(control, "Glow");
    // Fill stretches the glow over the control, and the extra 28 in each direction lets it stand
    // out by 14 on every side.
    glow.GetComponent<engine::RectTransform>()->sizeDelta = {2 * kGlowMargin, 2 * kGlowMargin};
    auto& rim = Panel(glow, kGlowFill, 0);
    rim.outlineColor = art::hud::kGold;
    rim.outlineWidth = kGlowEdge;
    // The glow covers the whole control, so it must not take the touches meant for the button.
    rim.raycastTarget = false;
    rim.cornerRadius = round ? kRound : 24;
    // ControlGlow gets both the button and this object, to light the one by the state of the
    // other.
    glow.SetActive(false);
    auto& lit = control.AddComponent<ControlGlow>();
    lit.button = button;
    lit.glow = glow;
}

// A child of the gas pedal, so it moves along when the layout moves the pedal. At 84 up and 72
// high it leaves 12 free above the pedal.
SceneObject& OneButtonHint(SceneObject& gas) {
    SceneObject& hint = Place(gas, "One Button Hint", ui::kTop, {0, 84}, {210, 72});
    Panel(hint, art::hud::kPanel, 16).raycastTarget = false;
    Label(Place(hint, "Hold", ui::kTop, {0, -4}, {200, 32}), "Hold: brake", 24);
    Label(Place(hint, "Tap", ui::kBottom, {0, 4}, {200, 32}), "Tap: jump", 24);
    return hint;
}

void ResetControl(SceneObject& canvas, const RaceParts& parts) {
    SceneObject& reset = Place(canvas, std::string(controls::Reset), ui::kTop,
                               {0, -kResetBelowTop - ui::BannerBand()}, kResetSize);
    // Half the height as radius, 48, rounds the ends fully.
    Panel(reset, art::hud::kGold, kResetSize.y / 2).outlineColor = art::hud::kShadow;
    auto& button = reset.AddComponent<engine::Button>();
    Place(reset, "Reset Icon", ui::kLeft, {12, 0}, {76, 76}).AddComponent<engine::Image>().sprite =
        art::ResetIconSprite();
    Label(Place(reset, "Text", ui::kLeft, {96, 0}, {120, 60}), "Reset", 38).color = kResetInk;
    // Sits on the canvas and not on the reset control, which is inactive most of the time: a
    // component there would stop along with it and could not bring the control back.
    auto& recovery = canvas.AddComponent<CarRecovery>();
    recovery.resetControl = reset;
    recovery.GameManager = parts.manager;
    ui::OnClick(button, recovery, &CarRecovery::ResetCar);
    // Hidden last, once it is wired; the recovery holds it as resetControl.
    reset.SetActive(false);
}

} // namespace

void BuildRaceControls(SceneObject& canvas, const RaceParts& parts, CarInput& input) {
    SceneObject& gas = Control(canvas, controls::Gas, 0);
    SceneObject& brake = Control(canvas, controls::Brake, 1);
    SceneObject& jump = Control(canvas, controls::Jump, 2);
    SceneObject& horn = Control(canvas, controls::Horn, 3);

    auto& drive = canvas.AddComponent<OneButtonDrive>();
    auto& gasButton = ui::IconButton(gas, art::GasPedalSprite());
    // Press and release go to the drive, so that it can tell a tap from a hold in the one-button
    // mode.
    ui::OnPress(gasButton, drive, &OneButtonDrive::Press);
    ui::OnRelease(gasButton, drive, &OneButtonDrive::Release);
    // CarInput still gets the button itself, besides the events that go through the drive.
    input.gasPedal = gasButton;
    auto& brakeButton = ui::IconButton(brake, art::BrakePedalSprite());
    ui::OnPress(brakeButton, input, &CarInput::Brake);
    ui::OnRelease(brakeButton, input, &CarInput::ReleaseGasBrake);
    input.brakePedal = brakeButton;
    auto& jumpButton = ui::IconButton(jump, art::JumpIconSprite());
    // No listener is added here; the game manager is given the button instead.
    parts.manager.Jump = jumpButton;
    auto& hornButton = ui::IconButton(horn, art::HornIconSprite());
    auto& horns = horn.AddComponent<HornButton>();
    horns.level = parts.level;
    // Acts on a click, unlike the pedals, which need both press and release.
    ui::OnClick(hornButton, horns, &HornButton::PlayNext);

    Glow(gas, gasButton, false);
    Glow(brake, brakeButton, false);
    Glow(jump, jumpButton, true);
    Glow(horn, hornButton, true);
    parts.bubble.UiObject = {gas, brake, jump, horn};

    // The drive was added first because the gas pedal's listeners needed it; its refs are filled
    // here, when the other buttons exist.
    drive.input = input;
    drive.jump = jumpButton;
    drive.bubble = parts.bubble;
    // Leaves out the gas pedal, the one control that the one-button mode is played with.
    drive.otherControls = {brake, jump, horn};
    drive.hint = OneButtonHint(gas);

    auto& layout = canvas.AddComponent<TouchControlLayout>();
    // Same order as the indices passed to Control above; swapping two would put each in the
    // other's place.
    layout.controls = {
        gas.GetComponent<engine::RectTransform>(), brake.GetComponent<engine::RectTransform>(),
        jump.GetComponent<engine::RectTransform>(), horn.GetComponent<engine::RectTransform>()};
    ResetControl(canvas, parts);
}

} // namespace scenes
