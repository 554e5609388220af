/*
 * Builds the controls dialog and the comfort dialog, along with the two buttons that open them.
 * The buttons go on the caller's panel, but the dialogs go on the canvas above it, so that they
 * cover the whole screen. Each dialog's root carries the menu component that its switches, rows
 * and buttons call, and the widgets are stored in that menu as they are made. The panel must
 * already hang below its canvas when AddPlayerOptions is called, since the canvas is found by
 * walking up the parents.
 */
#include "scenes/home/player_options.h"

#include "menus/comfort_menu.h"
#include "menus/controls_menu.h"
#include "menus/dialog_back.h"
#include "scenes/home/home_ui.h"
#include "state/player_bindings.h"

#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/toggle.h"

#include <algorithm>
#include <string>

namespace scenes::home {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kOptionHeight = 84;
constexpr float kBackWidth = 180;

constexpr Vec2 kControlsSize{1180, 640}; // below the banner's band on a 720-high screen
constexpr float kRowsTop = 170;
constexpr float kRowsBottom = 120; // the bottom bar's
constexpr float kMaxRowStep = 68;
constexpr float kRowGap = 8;
// The columns are measured from the panel's left edge. A row itself starts at kControlColumn, so
// its cells subtract that: the keys begin at 330 - 36 = 294 within the row.
constexpr float kControlColumn = 36;
constexpr float kKeysColumn = 330;
constexpr float kPadsColumn = 860;

constexpr Vec2 kComfortSize{760, 520};
constexpr float kComfortRow = 104;

// The search starts at the object itself and stops at the nearest Canvas. Without one it ends at
// the topmost ancestor, so there is always an object to return.
SceneObject& CanvasAbove(SceneObject& o) {
    SceneObject* at = &o;
    while (at->parent() != nullptr && at->GetComponent<engine::Canvas>() == nullptr) {
        at = at->parent();
    }
    return *at;
}

// Null when the canvas carries no navigator.
engine::FocusNavigator* NavigatorOn(SceneObject& canvas) {
    return canvas.GetComponent<engine::FocusNavigator>();
}

// A dialog with its title and a "Back" that closes it, known to the menu's back key.
SceneObject& OptionsDialog(SceneObject& canvas, std::string name, std::string title, Vec2 size,
                           SceneObject*& root) {
    // Dialog sets `root`, the object that is shown and hidden as a whole; the lines below need it.
    // The title gets 1180 - 440 = 740 units in the controls dialog and 320 in the comfort dialog.
    SceneObject& panel = Dialog(canvas, std::move(name), size, root);
    // The title keeps clear of the back button on both sides, so it stays centred.
    Title(panel, std::move(title), ui::kTop, {0, -24}, size.x - 2 * (kBackWidth + 40));
    auto& back = CaptionButton(panel, "Back", ui::kTopRight, {-24, -24},
                               {kBackWidth, kOptionHeight}, art::hud::kBrake);
    ui::Shows(back, *root, false);
    // This sits on the root, not on the panel, so it goes with the object that "Back" hides.
    root->AddComponent<DialogBack>().back = back;
    return panel;
}

// A cell starts out blank and lets a tap through to the row's button. Its height follows the font:
// size 30 gives a cell 42 high.
engine::Text& Cell(SceneObject& row, const char* name, float x, float width, float size) {
    auto& text = ui::Label(ui::Place(row, name, ui::kLeft, {x, 0}, {width, size * 1.4f}), "", size);
    text.alignment = engine::TextAlign::Left;
    text.raycastTarget = false;
    return text;
}

// The 32-high header starts at -130 and ends at -162, which leaves 8 units above the first row at
// -170.
void Header(SceneObject& panel, const char* caption, float x) {
    auto& text = ui::Label(ui::Place(panel, std::string(caption) + " Header", ui::kTopLeft,
                                     {x, -kRowsTop + 40}, {300, 32}),
                           caption, 24);
    text.alignment = engine::TextAlign::Left;
    text.color = art::hud::kGold;
}

SceneObject& ControlsDialog(SceneObject& canvas) {
    SceneObject* root = nullptr;
    SceneObject& panel = OptionsDialog(canvas, "Controls Dialog", "Controls", kControlsSize, root);
    auto& menu = root->AddComponent<ControlsMenu>();
    menu.navigator = NavigatorOn(canvas);
    auto& hint = ui::Label(ui::Place(panel, "Hint", ui::kTop, {0, -96}, {760, 36}),
                           "Tap a row, then press its new key or pad button", 26, false);
    hint.color = art::hud::kText;
    Header(panel, "Control", kControlColumn + 16);
    Header(panel, "Keys", kKeysColumn);
    Header(panel, "Pad", kPadsColumn);
    const std::vector<std::string> names = controls::Rebindable(controls::Stored(nullptr));
    const float room = kControlsSize.y - kRowsTop - kRowsBottom;
    // The rows share 640 - 170 - 120 = 350 units. Seven controls get a step of 50; five would get
    // 70, which the cap brings down to 68. An empty list does no harm: the division gives
    // infinity, the cap wins and no row is placed.
    const float step = std::min(kMaxRowStep, room / static_cast<float>(names.size()));
    const engine::Ref<ControlsMenu> self(menu);
    for (size_t i = 0; i < names.size(); ++i) {
        SceneObject& row = ui::Place(panel, names[i] + " Binding", ui::kTopLeft,
                                     {kControlColumn, -kRowsTop - step * static_cast<float>(i)},
                                     {kControlsSize.x - 2 * kControlColumn, step - kRowGap});
        auto& image = ui::Panel(row, ControlsMenu::kRowColor, 14);
        image.outlineColor = art::hud::kPanelEdge;
        // The row's number is copied into the click. It must equal the row's index in menu.rows,
        // which holds because each turn of the loop pushes exactly one entry.
        row.AddComponent<engine::Button>().onClick.AddListener([self, i] {
            if (self) {
                self->Listen(static_cast<int>(i));
            }
        });
        // The text shrinks with the rows: a step of 50 gives (50 - 8) / 2 = 21, and the full step
        // of 68 gives the largest size, 30.
        const float size = std::min(30.0f, (step - kRowGap) * 0.5f);
        Cell(row, "Control", 16, kKeysColumn - kControlColumn - 32, size).text = names[i];
        menu.rows.push_back(
            {names[i], image,
             Cell(row, "Keys", kKeysColumn - kControlColumn, kPadsColumn - kKeysColumn - 24, size),
             Cell(row, "Pads", kPadsColumn - kControlColumn, 250, size)});
    }
    menu.pedalTravel =
        SwitchRow(panel, "Touch pedals press partway", ui::kBottomLeft, {36, 24}, 600);
    ui::Call(menu.pedalTravel->onValueChanged, menu, &ControlsMenu::SetPedalTravel);
    ui::OnClick(CaptionButton(panel, "Restore Defaults", ui::kBottomRight, {-36, 26},
                              {380, kOptionHeight}, art::hud::kJump),
                menu, &ControlsMenu::RestoreDefaults);
    return *root;
}

SceneObject& ComfortDialog(SceneObject& canvas) {
    SceneObject* root = nullptr;
    SceneObject& panel = OptionsDialog(canvas, "Comfort Dialog", "Comfort", kComfortSize, root);
    auto& menu = root->AddComponent<ComfortMenu>();
    // Returns a pointer because the lambda's deduced return type would drop a reference and try to
    // copy the switch. The rows lie at -140, -244 and -348.
    const auto row = [&](const char* caption, int i) {
        return &SwitchRow(panel, caption, ui::kTop, {0, -140 - kComfortRow * static_cast<float>(i)},
                          520);
    };
    menu.screenShake = *row("Screen Shake", 0);
    ui::Call(menu.screenShake->onValueChanged, menu, &ComfortMenu::SetScreenShake);
    menu.vibration = *row("Vibration", 1);
    ui::Call(menu.vibration->onValueChanged, menu, &ComfortMenu::SetVibration);
    menu.largeText = *row("Large Text", 2);
    ui::Call(menu.largeText->onValueChanged, menu, &ComfortMenu::SetLargeText);
    return *root;
}

} // namespace

// Both dialogs are built here, ahead of the first click, and the buttons merely show them. With
// `at` at -120 and a step of 104, "Comfort" lands at -224.
void AddPlayerOptions(SceneObject& panel, Vec2 at, float width, float step) {
    SceneObject& canvas = CanvasAbove(panel);
    ui::Shows(
        CaptionButton(panel, "Controls", ui::kTopLeft, at, {width, kOptionHeight}, art::hud::kJump),
        ControlsDialog(canvas), true);
    ui::Shows(CaptionButton(panel, "Comfort", ui::kTopLeft, {at.x, at.y - step},
                            {width, kOptionHeight}, art::hud::kJump),
              ComfortDialog(canvas), true);
}

} // namespace scenes::home
