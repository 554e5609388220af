/*
 * Builds the start-up screen: the menu world, the title with a car picture, a loading bar and the
 * privacy dialog over them. The canvas carries two components, Loading_Start with the bar and the
 * next scene's name, and PrivacyPanel_QV with the dialog, the policy's link and a reference to the
 * loader. The loader is therefore created first, and the dialog's buttons call the panel
 * component.
 */
#include "menus/loading_start.h"
#include "menus/privacy_panel_qv.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/menus/menu_art.h"
#include "scenes/menus/menu_kit.h"
#include "scenes/menus/menu_links.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/menus/menu_world.h"
#include "scenes/race/race_parts.h"
#include "state/scene_names.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Vec2 kBarSize{720, 40};

void Splash(SceneObject& canvas) {
    auto& title = ui::Label(ui::Place(canvas, "Game Title", ui::kTop, {0, -24}, {1000, 120}),
                            "Velmora Racing", 96);
    title.color = art::hud::kGold;
    // The wheels stand on the road of the world behind.
    ui::Place(canvas, "Car Picture", ui::kCentre, {0, -94}, {360, 360})
        .AddComponent<engine::Image>()
        .sprite = art::CarPictureSprite(CarTable().front());
}

void PrivacyPanel(SceneObject& canvas, PrivacyPanel_QV& panel, const menu::Clip& click) {
    SceneObject& box = menu::Dialog(canvas, "Privacy Panel", {900, 440}, "Welcome!",
                                    {"Before you play, please read our privacy policy.",
                                     "Velmora Racing shows ads to stay free, and",
                                     "our ad partners may use data from this device."});
    box.GetComponent<engine::RectTransform>()->anchoredPosition = {0, -70}; // below the title
    // The panel gets the cover, not the box, so that switching it takes the whole dialog along.
    panel.PPPanel = box.parent();
    // Buttons 320 wide centred at -180 and 180 leave a gap of 40 between them.
    auto& read = menu::MenuButton(box, "Privacy Policy", ui::kBottom, {-180, 36}, menu::kButtonSize,
                                  art::hud::kPanel, click);
    ui::OnClick(read, panel, &PrivacyPanel_QV::VisitWebsite);
    auto& accept = menu::MenuButton(box, "Accept", ui::kBottom, {180, 36}, menu::kButtonSize,
                                    art::hud::kGas, click);
    ui::OnClick(accept, panel, &PrivacyPanel_QV::AcceptOurPrivacyPolicy);
    // Keyboard and pad navigation starts on Accept.
    menu::Navigator(canvas).firstFocus = accept;
}

} // namespace

void BuildStartupScene(engine::Scene& scene, const engine::Resources& resources) {
    // In the road's plane, 15 m away, the widest view planned for reaches about 20.8 m to each
    // side of the camera, so a road ending at 40 m runs past the right edge.
    BuildMenuWorld(scene, 40);
    SceneObject& canvas = menu::MenuCanvas(scene, "Start-up");
    Splash(canvas);
    auto& loading = canvas.AddComponent<Loading_Start>();
    loading.sceneName = std::string(scene_names::MainPage);
    ui::Label(ui::Place(canvas, "Loading", ui::kBottom, {0, 110}, {400, 50}), "Loading", 34);
    loading.slider = menu::ProgressBar(canvas, ui::kBottom, {0, 60}, kBarSize);
    auto& panel = canvas.AddComponent<PrivacyPanel_QV>();
    panel.Loading_Start = loading;
    panel.privacyPolicyLink = kPrivacyPolicyLink;
    PrivacyPanel(canvas, panel, ClipNamed(resources, "Click"));
}

} // namespace scenes
