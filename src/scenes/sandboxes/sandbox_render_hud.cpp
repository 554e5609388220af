/*
 * Builds the sandbox's HUD on one canvas and wires it to the demo components. BuildSandboxHud
 * creates the canvas and its DemoHud, then has the panel helpers add their objects and leave
 * references to the read-outs in that DemoHud. The pedals are handed to the driver as buttons,
 * while jump and pause call their component through a listener. PauseMenu copies the driver's
 * engineSound as it is at that moment, so the caller has to set it before building the HUD.
 */
#include "scenes/sandboxes/sandbox_render_hud.h"

#include "scenes/art/hud_sprites.h"
#include "scenes/art/world_sprites.h"
#include "scenes/sandboxes/sandbox_render.h"
#include "scenes/sandboxes/sandbox_render_demo.h"
#include "scenes/ui/ui_kit.h"
#include "state/controls.h"

#include "platform/ui/canvas.h"

namespace scenes {
namespace {

using engine::SceneObject;

using ui::Fill;
using ui::kBottomLeft;
using ui::kBottomRight;
using ui::kCentre;
using ui::kTop;
using ui::kTopLeft;
using ui::kTopRight;
using ui::Label;
using ui::Panel;
using ui::Place;

// The corner radius of 32 is half the height of 64, which rounds the ends fully. The icon covers x
// 10 to 54 and the count starts at 66, leaving 12 between them.
void CoinPanel(SceneObject& canvas, DemoHud& hud) {
    SceneObject& panel = Place(canvas, "Coin Panel", kTopLeft, {24, -24}, {200, 64});
    Panel(panel, art::hud::kPanel, 32).outlineColor = art::hud::kPanelEdge;
    Place(panel, "Coin Icon", {0, 0.5f}, {10, 0}, {44, 44}).AddComponent<engine::Image>().sprite =
        art::CoinSprite();
    SceneObject& count = Place(panel, "Coins", {0, 0.5f}, {66, 0}, {120, 56});
    auto& text = Label(count, "0", 34);
    text.alignment = engine::TextAlign::Left;
    hud.coins = &text;
}

void DistanceBar(SceneObject& canvas, DemoHud& hud) {
    SceneObject& bar = Place(canvas, "Distance", kTop, {0, -34}, {440, 26});
    Panel(bar, art::hud::kPanel, 13).outlineColor = art::hud::kPanelEdge;
    SceneObject& fill = Fill(bar, "Distance Fill");
    auto& image = Panel(fill, art::hud::kGold, 0);
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Horizontal;
    image.fillAmount = 0;
    hud.distanceFill = &image;
    // Place uses the anchor as the pivot too, so moving a label 34 high down by 34 puts its top on
    // the bar's bottom edge; the two numbers change together.
    SceneObject& label = Place(bar, "Distance Label", {0.5f, 0}, {0, -34}, {200, 34});
    hud.distance = &Label(label, "0 m", 24);
}

// Three concentric circles, each with a radius of half its size. The hub is added after the fill
// to cover its middle, so the radial fill shows as a ring (92 - 70) / 2 = 11 wide.
void SpeedGauge(SceneObject& canvas, DemoHud& hud) {
    SceneObject& gauge = Place(canvas, "Speed Gauge", kTopRight, {-120, -20}, {110, 110});
    Panel(gauge, art::hud::kPanel, 55).outlineColor = art::hud::kPanelEdge;
    SceneObject& fill = Place(gauge, "Speed Fill", kCentre, {}, {92, 92});
    auto& image = fill.AddComponent<engine::Image>();
    image.color = art::hud::kSpeedFill;
    image.cornerRadius = 46;
    image.type = engine::ImageType::Filled;
    image.fillMethod = engine::FillMethod::Radial360;
    image.fillAmount = 0;
    hud.speedFill = &image;
    SceneObject& hub = Place(gauge, "Speed Hub", kCentre, {}, {70, 70});
    Panel(hub, art::hud::kGaugeHub, 35);
    hud.speed = &Label(Place(hub, "Speed", kCentre, {0, 4}, {70, 40}), "0", 28);
    Label(Place(hub, "Unit", kCentre, {0, -20}, {70, 20}), "km/h", 13, false);
}

void PauseMenu(SceneObject& canvas, DemoDriver& driver, art::Theme theme, bool night) {
    // The component sits on the canvas, not on the menu it controls, so hiding the menu does not
    // deactivate it.
    auto& pause = canvas.AddComponent<DemoPauseMenu>();
    pause.engineSound = driver.engineSound;
    // The theme comes in as a plain int and is cast without a check, so it has to stay within 0 to
    // kThemeCount - 1, the range the slider below is given.
    pause.sceneName = [](int t, bool n) {
        return SandboxRenderSceneName(static_cast<art::Theme>(t), n);
    };
    // The button takes up 24 to 100 from the right edge and the speed gauge begins at 120, so a
    // button more than 20 wider would run into it.
    ui::IconButton(Place(canvas, std::string(controls::Pause), kTopRight, {-24, -24}, {76, 76}),
                   art::PauseIconSprite())
        .onClick.AddListener([p = engine::Ref<DemoPauseMenu>(pause)] {
            if (p) {
                p->Pausing();
            }
        });
    SceneObject& menu = Fill(canvas, "Pause Menu");
    menu.AddComponent<engine::Image>().color = {0, 0, 0, 150}; // covers and blocks the HUD
    pause.menu = &menu;
    SceneObject& box = Place(menu, "Box", kCentre, {0, 0}, {560, 400});
    Panel(box, {28, 32, 44, 240}, 28).outlineColor = art::hud::kPanelEdge;
    Label(Place(box, "Title", kTop, {0, -26}, {400, 60}), "Paused", 44);
    Label(Place(box, "Theme Label", kTop, {0, -104}, {400, 36}), "Theme", 22, false);
    SceneObject& slider = Place(box, "Theme Slider", kTop, {0, -150}, {420, 28});
    Panel(slider, art::hud::kTrack, 14);
    auto& themeSlider = slider.AddComponent<engine::Slider>();
    themeSlider.maxValue = art::kThemeCount - 1;
    themeSlider.wholeNumbers = true;
    SceneObject& fill = Fill(slider, "Fill");
    // The fill lies over the slider, so it must let pointer hits through; the toggle's check mark
    // does the same.
    Panel(fill, art::hud::kJump, 14).raycastTarget = false;
    themeSlider.fillRect = &fill;
    SceneObject& themeName = Place(box, "Theme Name", kTop, {0, -190}, {400, 40});
    pause.themeName = &Label(themeName, "", 28);
    // The starting theme is set before the change listener is added, so the name label is still
    // empty after this; the ShowThemeName call at the end fills it.
    themeSlider.SetValue(static_cast<float>(theme));
    pause.theme = &themeSlider;
    SceneObject& toggle = Place(box, "Night", kTop, {-60, -246}, {44, 44});
    Panel(toggle, art::hud::kTrack, 10);
    auto& nightToggle = toggle.AddComponent<engine::Toggle>();
    SceneObject& mark = Place(toggle, "Check", kCentre, {}, {28, 28});
    Panel(mark, art::hud::kGold, 6).raycastTarget = false;
    nightToggle.graphic = &mark;
    nightToggle.SetIsOn(night);
    pause.night = &nightToggle;
    Label(Place(box, "Night Label", kTop, {40, -250}, {120, 40}), "Night", 26, false);
    auto ref = engine::Ref<DemoPauseMenu>(pause);
    themeSlider.onValueChanged.AddListener([ref](float) {
        if (ref) {
            ref->ShowThemeName();
        }
    });
    SceneObject& apply = Place(box, "Apply", kBottomLeft, {60, 30}, {200, 64});
    Panel(apply, art::hud::kJump, 20);
    apply.AddComponent<engine::Button>().onClick.AddListener([ref] {
        if (ref) {
            ref->Apply();
        }
    });
    Label(Place(apply, "Text", kCentre, {}, {200, 60}), "Apply", 28);
    SceneObject& resume = Place(box, "Resume", kBottomRight, {-60, 30}, {200, 64});
    Panel(resume, art::hud::kGas, 20);
    resume.AddComponent<engine::Button>().onClick.AddListener([ref] {
        if (ref) {
            ref->Resume();
        }
    });
    Label(Place(resume, "Text", kCentre, {}, {200, 60}), "Resume", 28);
    pause.ShowThemeName();
    // Hidden only after everything in it is built and the theme name is set.
    menu.SetActive(false);
}

} // namespace

HudParts BuildSandboxHud(engine::Scene& scene, DemoDriver& driver, art::Theme theme, bool night) {
    SceneObject& canvas = scene.CreateObject("HUD");
    canvas.AddComponent<engine::Canvas>();
    auto& hud = canvas.AddComponent<DemoHud>();
    hud.driver = &driver;
    CoinPanel(canvas, hud);
    DistanceBar(canvas, hud);
    SpeedGauge(canvas, hud);
    SceneObject& brake =
        Place(canvas, std::string(controls::Brake), kBottomLeft, {40, 36}, {200, 156});
    SceneObject& gas =
        Place(canvas, std::string(controls::Gas), kBottomRight, {-44, 30}, {150, 232});
    SceneObject& jump =
        Place(canvas, std::string(controls::Jump), kBottomRight, {-222, 40}, {128, 128});
    // The driver reads its throttle from these two buttons, so they are handed over here instead
    // of getting listeners.
    driver.brake = &ui::IconButton(brake, art::BrakePedalSprite());
    driver.gas = &ui::IconButton(gas, art::GasPedalSprite());
    ui::IconButton(jump, art::JumpIconSprite())
        .onPress.AddListener([d = engine::Ref<DemoDriver>(driver)] {
            if (d) {
                d->Jump();
            }
        });
    PauseMenu(canvas, driver, theme, night);
    // Filled by position, so the order has to match HudParts. All three are pointers of one type,
    // and the compiler would not notice a swap.
    return {&gas, &brake, &jump};
}

} // namespace scenes
