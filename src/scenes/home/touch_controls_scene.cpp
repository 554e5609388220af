/*
 * Builds the screen where the player drags and resizes the race's touch controls. One
 * TouchLayoutEditor on the canvas is the centre of it: the drag handles, the toolbar and the way
 * back all lead to it, and it holds the rects of the controls and of the area they belong to. The
 * editor is therefore added before the things that refer to it. Dimmed pictures of the race's top
 * row are there to look at and take no part in the editing.
 */
#include "scenes/home/touch_controls_scene.h"

#include "menus/layout_handle.h"
#include "menus/touch_layout_editor.h"
#include "scenes/art/hud_sprites.h"
#include "scenes/art/world_sprites.h"
#include "scenes/home/home_ui.h"
#include "state/touch_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"

#include <array>
#include <memory>

namespace scenes::home {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr engine::Color kAreaFill{255, 255, 255, 26};
constexpr engine::Color kAreaEdge{255, 255, 255, 110};
constexpr engine::Color kPictureFill{18, 22, 30, 120};
constexpr engine::Color kGripInk{40, 30, 10, 255};
constexpr float kGrip = 56;
constexpr float kToolbarY = -270;
constexpr float kToolGap = 16;
constexpr float kToolHeight = 84;

// The race screen's top row, dimmed: it shows what the controls must stay clear of.
void TopRowPicture(SceneObject& canvas) {
    const float top = ui::BannerBand(); // the race keeps it free for the banner too
    // In these pictures the corner radius is half the height: 32 of 64 makes the wallet a pill,
    // and 70 of 140 makes the dial a circle. Their panels and icons ignore the pointer, so they
    // don't get in the way of a drag.
    SceneObject& wallet =
        ui::Place(canvas, "Wallet Picture", ui::kTopLeft, {24, -24 - top}, {210, 64});
    ui::Panel(wallet, kPictureFill, 32).raycastTarget = false;
    auto& coin =
        ui::Place(wallet, "Coin", ui::kLeft, {10, 0}, {44, 44}).AddComponent<engine::Image>();
    coin.sprite = art::CoinSprite();
    coin.raycastTarget = false;
    SceneObject& dial =
        ui::Place(canvas, "Speedometer Picture", ui::kTopRight, {-130, -16 - top}, {140, 140});
    ui::Panel(dial, kPictureFill, 70).raycastTarget = false;
    ui::Label(ui::Place(dial, "Unit", ui::kCentre, {}, {100, 30}), "km/h", 24, false);
    SceneObject& pause =
        ui::Place(canvas, "Pause Picture", ui::kTopRight, {-24, -170 - top}, {76, 76});
    auto& icon = pause.AddComponent<engine::Image>();
    icon.sprite = art::PauseIconSprite();
    icon.raycastTarget = false;
}

// A gold dot on the corner with a diagonal stroke: drag it to size the control. It sits
// half outside, so a small control's middle is still there to drag it by.
void Grip(SceneObject& control, TouchLayoutEditor& editor, int index, std::string_view name) {
    SceneObject& grip =
        ui::Place(control, "Resize " + std::string(name), ui::kTopRight, {}, {kGrip, kGrip});
    // Placed by the corner, the grip would lie inside the control. With its pivot at its own
    // centre, that centre falls on the corner and 28 of its 56 units stick out on each side.
    grip.GetComponent<engine::RectTransform>()->pivot = ui::kCentre;
    ui::Panel(grip, art::hud::kGold, kGrip / 2).outlineColor = kGripInk;
    SceneObject& stroke = ui::Place(grip, "Stroke", ui::kCentre, {}, {34, 8});
    stroke.localRotation = 45;
    ui::Panel(stroke, kGripInk, 4).raycastTarget = false;
    // The same kind of handle as on the control's body, with the same index; `resize` is what
    // tells the two apart.
    auto& handle = grip.AddComponent<LayoutHandle>();
    handle.editor = editor;
    handle.control = index;
    handle.resize = true;
}

// Makes an object for each control in the layout, with one handle for moving and a grip for
// sizing. They all start at the same corner and size, and the editor receives their rects.
void EditableControls(SceneObject& canvas, TouchLayoutEditor& editor) {
    using SpriteMaker = std::shared_ptr<const engine::Sprite> (*)();
    // The order must match touch_layout's indices, as sprite i goes on the control that NameOf(i)
    // names. If kCount grew without a new entry here, the remaining pointers would be null and the
    // call below would crash.
    const std::array<SpriteMaker, touch_layout::kCount> sprites{
        art::GasPedalSprite, art::BrakePedalSprite, art::JumpIconSprite, art::HornIconSprite};
    for (int i = 0; i < touch_layout::kCount; ++i) {
        const std::string name(touch_layout::NameOf(i));
        SceneObject& control = ui::Place(canvas, name, ui::kBottomLeft, {}, {100, 100});
        control.AddComponent<engine::Image>().sprite = sprites[static_cast<size_t>(i)]();
        auto& handle = control.AddComponent<LayoutHandle>();
        handle.editor = editor;
        handle.control = i;
        Grip(control, editor, i, name);
        // Stored under the index its handles carry, so the editor can get from a handle to the
        // rect it changes.
        editor.controls[static_cast<size_t>(i)] = control.GetComponent<engine::RectTransform>();
    }
}

// The whole row is the switch: the box and the check mark let the pointer through to it. The
// toggle is given the mark as its graphic.
engine::Toggle& OneButtonSwitch(SceneObject& canvas, Vec2 at, float width) {
    SceneObject& row = ui::Place(canvas, "One Button", ui::kTop, at, {width, kToolHeight});
    ui::Panel(row, kCardColor, 20).outlineColor = art::hud::kPanelEdge;
    auto& toggle = row.AddComponent<engine::Toggle>();
    SceneObject& box = ui::Place(row, "Box", ui::kLeft, {14, 0}, {56, 56});
    ui::Panel(box, art::hud::kTrack, 12).raycastTarget = false;
    SceneObject& mark = ui::Place(box, "Check", ui::kCentre, {}, {36, 36});
    ui::Panel(mark, art::hud::kGas, 8).raycastTarget = false;
    toggle.graphic = mark;
    // The label takes what the box leaves: in a row of 300 it runs from 84 to 288, 12 short of the
    // right edge.
    auto& label =
        ui::Label(ui::Place(row, "Text", ui::kLeft, {84, 0}, {width - 96, 56}), "One Button", 30);
    label.alignment = engine::TextAlign::Left;
    return toggle;
}

void Toolbar(SceneObject& canvas, TouchLayoutEditor& editor) {
    constexpr float kButton = 180, kSwitch = 300;
    // Centres the row of three buttons and a switch: 3 * 180 + 300 + 3 * 16 = 888 units wide, so
    // it starts at -444.
    const float left = -(3 * kButton + kSwitch + 3 * kToolGap) / 2;
    // Turns the width already used into the middle of the next item, as positions at the top
    // anchor are centres: "Mirror" lies at -444 + 90 = -354 and "Done" at 354.
    auto at = [&](float before, float width) { return Vec2{left + before + width / 2, kToolbarY}; };
    const Vec2 size{kButton, kToolHeight};
    ui::OnClick(CaptionButton(canvas, "Mirror", ui::kTop, at(0, kButton), size, art::hud::kJump),
                editor, &TouchLayoutEditor::Mirror);
    // Not "Reset": that name is the race's reset control, which R and the pad's Y press.
    ui::OnClick(CaptionButton(canvas, "Default", ui::kTop, at(kButton + kToolGap, kButton), size,
                              art::hud::kPanel),
                editor, &TouchLayoutEditor::ResetLayout);
    // The switch follows two buttons and two gaps, 392 units in, so its middle is at -444 + 392 +
    // 150 = 98.
    auto& one = OneButtonSwitch(canvas, at(2 * (kButton + kToolGap), kSwitch), kSwitch);
    editor.oneButton = one;
    ui::Call(one.onValueChanged, editor, &TouchLayoutEditor::SetOneButton);
    ui::OnClick(CaptionButton(canvas, "Done", ui::kTop,
                              at(2 * (kButton + kToolGap) + kSwitch + kToolGap, kButton), size,
                              art::hud::kGas),
                editor, &TouchLayoutEditor::Done);
}

} // namespace

// Sets up the backdrop and canvas, then the editor, then all that is wired to it.
void BuildTouchControlsScene(engine::Scene& scene) {
    MenuBackdrop(scene);
    engine::FocusNavigator* navigator = nullptr;
    SceneObject& canvas = MenuCanvas(scene, navigator);
    auto& editor = canvas.AddComponent<TouchLayoutEditor>();
    TopRowPicture(canvas);
    Title(canvas, "Touch Controls", ui::kTop, {0, -24 - ui::BannerBand()}, 520);
    // On a dark pill: the picture's sky behind it is pale.
    SceneObject& how = ui::Place(canvas, "How", ui::kTop, {0, -180}, {760, 52});
    ui::Panel(how, art::hud::kPanel, 26).raycastTarget = false;
    ui::Label(ui::Fill(how, "Text"), "Drag a control to move it, its gold corner to size it", 26,
              false);
    // The position and size given here are a start; the editor gets the rect below. The panel
    // ignores the pointer, so it can't take a drag from a control that lies over it.
    SceneObject& area = ui::Place(canvas, "Control Area", ui::kBottomLeft, {}, {100, 100});
    auto& areaPanel = ui::Panel(area, kAreaFill, 24);
    areaPanel.outlineColor = kAreaEdge;
    areaPanel.raycastTarget = false;
    editor.area = area.GetComponent<engine::RectTransform>();
    EditableControls(canvas, editor);
    Toolbar(canvas, editor);
    // Going back by key or pad calls the same Done as the toolbar's button, so both ways out do
    // the same thing.
    navigator->onBack.AddListener([ref = engine::Ref<TouchLayoutEditor>(editor)] {
        if (ref) {
            ref->Done();
        }
    });
}

} // namespace scenes::home
