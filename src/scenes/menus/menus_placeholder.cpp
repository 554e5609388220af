#include "scenes/menus/menus_placeholder.h"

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

void BuildMenu(engine::Scene& scene, const char* title, const char* caption, int track) {
    engine::SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.AddComponent<engine::Camera>().backgroundColor = art::hud::kPanel;
    engine::SceneObject& canvas = scene.CreateObject("Menu");
    canvas.AddComponent<engine::Canvas>();
    auto& entry = canvas.AddComponent<RaceEntry>();
    entry.track = track;
    ui::Label(ui::Place(canvas, "Title", ui::kCentre, {0, 120}, {800, 80}), title, 56);
    engine::SceneObject& button =
        ui::Place(canvas, kRaceButtonName, ui::kCentre, {0, -20}, {300, 84});
    ui::OnClick(ui::TextButton(button, art::hud::kGas, caption), entry, &RaceEntry::Go);
}

} // namespace

void RegisterMenuPlaceholders(engine::Engine& engine) {
    engine.scenes().Add(std::string(scene_names::MainPage), [](engine::Scene& scene) {
        BuildMenu(scene, "Velmora Racing", "Race Track 1", 1);
    });
    engine.scenes().Add(std::string(scene_names::SelectedLevel),
                        [](engine::Scene& scene) { BuildMenu(scene, "Next Level", "Race", 0); });
}

} // namespace scenes
