/*
 * Fills a settings panel with sliders, switches and preset buttons, and can also set that panel up
 * as a scene of its own. Each widget reports its changes to the SettingsMenu on the panel, which
 * in turn keeps the widgets and the labels of the present choice. What closing means is left to
 * the caller, who passes it in as a function; the scene built here passes one that loads the main
 * page. The panel has to be on its canvas before it is filled, because the player options look for
 * that canvas.
 */
#include "scenes/home/settings_panel.h"

#include "menus/back_key.h"
#include "menus/menu_tools.h"
#include "menus/settings_menu.h"
#include "menus/touch_layout_editor.h"
#include "scenes/home/home_ui.h"
#include "scenes/home/player_options.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include <array>

namespace scenes::home {
namespace {

using engine::SceneObject;
using engine::Vec2;

constexpr float kLabelX = 60;
constexpr float kControlX = 300;
constexpr float kRow = 104;
// Rows count downwards from the panel's top edge, so their positions are negative.
constexpr float kFirstRow = -120;
constexpr float kChoiceStep = 182;
constexpr float kSliderWidth = 400;
constexpr float kOptionsX = 780; // the section of how the game is played, right of the sliders
constexpr float kOptionsWidth = 236;
constexpr engine::Color kTrack{255, 255, 255, 50};

// A button's caption and the number its setter receives.
struct Choice {
    const char* caption;
    int value;
};
constexpr std::array<Choice, 3> kResolutions{{{"500", 0}, {"720P", 1}, {"1080P", 2}}};
// The values are not the positions in the list: the second button, "Medium", sends 3.
constexpr std::array<Choice, 3> kQualities{{{"Low", 0}, {"Medium", 3}, {"High", 5}}};

// Row 0 lies at -120 and row 4 at -120 - 4 * 104 = -536. With controls 84 high, the last row ends
// at -620, inside the panel's 640.
float RowY(int row) {
    return kFirstRow - kRow * static_cast<float>(row);
}

void RowLabel(SceneObject& panel, const char* text, int row) {
    auto& label = ui::Label(ui::Place(panel, std::string(text) + " Label", ui::kTopLeft,
                                      {kLabelX, RowY(row)}, {230, 84}),
                            text, 32);
    label.alignment = engine::TextAlign::Left;
}

// The bar is 40 high in a row of 84, so it is lowered by (84 - 40) / 2 = 22 to sit level with its
// label.
engine::Slider& VolumeSlider(SceneObject& panel, const char* name, int row) {
    SceneObject& bar =
        ui::Place(panel, name, ui::kTopLeft, {kControlX, RowY(row) - 22}, {kSliderWidth, 40});
    ui::Panel(bar, kTrack, 20);
    auto& slider = bar.AddComponent<engine::Slider>();
    // The fill and the knob let the pointer through, so a press on either one reaches the bar,
    // where the slider is.
    SceneObject& fill = ui::Fill(bar, "Fill");
    ui::Panel(fill, art::hud::kGas, 20).raycastTarget = false;
    SceneObject& handle = ui::Fill(bar, "Handle");
    // The knob has a fixed size and hangs from the middle of the handle. It is 64 high on a bar of
    // 40, so it stands out by 12 above and below.
    SceneObject& knob = ui::Place(handle, "Knob", {0.5f, 0.5f}, {}, {64, 64});
    ui::Panel(knob, art::hud::kText, 32).raycastTarget = false;
    slider.fillRect = fill;
    slider.handleRect = handle;
    return slider;
}

engine::Toggle& Switch(SceneObject& panel, const char* caption, Vec2 at) {
    return SwitchRow(panel, caption, ui::kTopLeft, at, 400);
}

// Buttons for the choices of one row, and the label of what is chosen now.
template <size_t N>
engine::Text& Choices(SceneObject& panel, SettingsMenu& menu, const std::array<Choice, N>& choices,
                      int row, void (SettingsMenu::*set)(int)) {
    const engine::Ref<SettingsMenu> target(menu);
    for (size_t i = 0; i < N; ++i) {
        const Choice& c = choices[i];
        auto& button = CaptionButton(panel, c.caption, ui::kTopLeft,
                                     {kControlX + kChoiceStep * static_cast<float>(i), RowY(row)},
                                     {kChoiceStep - 16, 84}, art::hud::kJump);
        // The value and the setter are copied into the click, which calls the setter on the menu
        // only while the menu still exists.
        button.onClick.AddListener([target, set, value = c.value] {
            if (target) {
                (target.get()->*set)(value);
            }
        });
    }
    // The label follows the last button: with three choices it starts at 300 + 3 * 182 + 10 = 856
    // and ends at 1036, just inside the panel's width of 1040. A fourth choice would push it out.
    auto& current = ui::Label(ui::Place(panel, "Chosen", ui::kTopLeft,
                                        {kControlX + kChoiceStep * N + 10, RowY(row)}, {180, 84}),
                              "", 30);
    current.color = art::hud::kGold;
    return current;
}

} // namespace

// Adds the menu first, since the widgets below are wired to it, and returns it to the caller; it
// belongs to the panel.
SettingsMenu& BuildSettingsPanel(SceneObject& panel, std::function<void()> close) {
    auto& menu = panel.AddComponent<SettingsMenu>();
    const engine::Ref<SettingsMenu> self(menu);
    Title(panel, "Settings", ui::kTop, {0, -24}, 600);
    RowLabel(panel, "Sound", 0);
    menu.engineVolume = VolumeSlider(panel, "Sound", 0);
    ui::Call(menu.engineVolume->onValueChanged, menu, &SettingsMenu::SetEngineVolume);
    RowLabel(panel, "Music", 1);
    menu.musicVolume = VolumeSlider(panel, "Music", 1);
    ui::Call(menu.musicVolume->onValueChanged, menu, &SettingsMenu::SetMusicVolume);
    // The switches start at -316, 8 units under the player options on the right, which end at -224
    // - 84 = -308. The second switch reaches below them, so raising this row would make them
    // overlap.
    menu.showDistance = Switch(panel, "Show Distance", {kLabelX, RowY(2) + 12});
    ui::Call(menu.showDistance->onValueChanged, menu, &SettingsMenu::SetShowDistance);
    menu.coinAudio = Switch(panel, "Coin Sound", {kLabelX + 440, RowY(2) + 12});
    ui::Call(menu.coinAudio->onValueChanged, menu, &SettingsMenu::SetCoinAudio);
    RowLabel(panel, "Resolution", 3);
    menu.currentResolution = Choices(panel, menu, kResolutions, 3, &SettingsMenu::SetResolution);
    RowLabel(panel, "Quality", 4);
    menu.currentQuality = Choices(panel, menu, kQualities, 4, &SettingsMenu::SetQualityLevel);
    // `close` is moved into the button here and must not be used further down.
    CaptionButton(panel, "Close", ui::kTopRight, {-24, -24}, {180, 84}, art::hud::kBrake)
        .onClick.AddListener(std::move(close));
    AddPlayerOptions(panel, {kOptionsX, RowY(0)}, kOptionsWidth, kRow);
    // The touch layout and one-button play have a screen of their own.
    auto& touch =
        CaptionButton(panel, "Touch Controls", ui::kTopLeft, {24, -24}, {270, 84}, art::hud::kJump);
    // The longer caption gets a smaller font. This counts on CaptionButton keeping its caption in
    // a child named "Text"; the result is not checked.
    touch.gameObject().FindChild("Text")->GetComponent<engine::Text>()->fontSize = 30;
    touch.onClick.AddListener([self] {
        if (self) {
            TouchLayoutEditor::Open(self->engine());
        }
    });
    return menu;
}

void BuildSettingsScene(engine::Scene& scene) {
    MenuBackdrop(scene);
    engine::FocusNavigator* navigator = nullptr;
    SceneObject& canvas = MenuCanvas(scene, navigator);
    // Moved down by half the banner's band, which centres the panel in the space the band leaves.
    SceneObject& panel =
        ui::Place(canvas, "Settings Panel", ui::kCentre, {0, -ui::BannerBand() * 0.5f},
                  {kSettingsWidth, kSettingsHeight});
    ui::Panel(panel, {28, 34, 46, 235}, 28).outlineColor = art::hud::kPanelEdge;
    auto& tools = canvas.AddComponent<MenuTools>();
    const engine::Ref<MenuTools> self(tools);
    // Used through a Ref, so a click does nothing once the tools are gone.
    auto back = [self] {
        if (self) {
            self->LoadLevel(scene_names::MainPage);
        }
    };
    BuildSettingsPanel(panel, back);
    // Escape closes a page opened over the settings first.
    auto& backKey = canvas.AddComponent<BackKey>();
    // The button is found by its name, so this must come after the panel is filled, and "Close"
    // must keep its name there.
    backKey.buttons = {panel.FindChild("Close")->GetComponent<engine::Button>()};
    navigator->onBack.AddListener([ref = engine::Ref<BackKey>(backKey)] {
        if (ref) {
            ref->Back();
        }
    });
}

} // namespace scenes::home
