/*
 * Registers simple versions of the main page and the level selection, both made by BuildMenu from
 * a title, a caption and a track number. Pressing the race button calls Go on the canvas's
 * RaceEntry, and the main page gains two further buttons that open other scenes. The two names are
 * also used by RegisterMenuScenes, so calling both functions registers them twice.
 */
#include "scenes/menus/menus_placeholder.h"

#include "menus/open_scene.h"
#include "menus/race_entry.h"
#include "scenes/art/palette.h"
#include "scenes/ui/ui_kit.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"

#include <string>

namespace scenes {
namespace {

// The main page's ways into the home screen and the settings.
void MainPageButtons(engine::SceneObject& canvas) {
    const std::pair<const char*, std::string_view> buttons[] = {
        {"Home", scene_names::Home}, {"Settings", scene_names::Settings}};
    // The two centres are -170 and 170, which places the pair symmetrically and leaves 40 units
    // between buttons 300 wide.
    float x = -170;
    for (const auto& [caption, target] : buttons) {
        engine::SceneObject& o = ui::Place(canvas, caption, ui::kCentre, {x, -140}, {300, 96});
        // Each button carries its own OpenScene with its own target, so the two do not share
        // state.
        auto& open = o.AddComponent<OpenScene>();
        open.scene = std::string(target);
        ui::OnClick(ui::TextButton(o, art::hud::kJump, caption), open, &OpenScene::Open);
        x += 340;
    }
}

void BuildMenu(engine::Scene& scene, const char* title, const char* caption, int track,
               bool mainPage) {
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.AddComponent<engine::Camera>().backgroundColor = art::hud::kPanel;
    engine::SceneObject& canvas = scene.CreateObject("Menu");
    canvas.AddComponent<engine::Canvas>();
    auto& entry = canvas.AddComponent<RaceEntry>();
    entry.track = track;
    ui::Label(ui::Place(canvas, "Title", ui::kCentre, {0, 120}, {800, 80}), title, 56);
    // The object's name is the shared constant whatever the caption reads, so the button can be
    // found by one name on both screens.
    engine::SceneObject& button =
        ui::Place(canvas, kRaceButtonName, ui::kCentre, {0, -20}, {300, 84});
    ui::OnClick(ui::TextButton(button, art::hud::kGas, caption), entry, &RaceEntry::Go);
    if (mainPage) {
        MainPageButtons(canvas);
    }
}

} // namespace

void RegisterMenuPlaceholders(engine::Engine& engine) {
    engine.scenes().Add(std::string(scene_names::MainPage), [](engine::Scene& scene) {
        BuildMenu(scene, "Velmora Racing", "Race Track 1", 1, true);
    });
    engine.scenes().Add(std::string(scene_names::SelectedLevel), [](engine::Scene& scene) {
        BuildMenu(scene, "Next Level", "Race", 0, false);
    });
}

} // namespace scenes
