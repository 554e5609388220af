#include "scenes/menus/menus_placeholder.h"

#include "scenes/art/palette.h"
#include "scenes/race/track_table.h"
#include "scenes/ui/ui_kit.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/settings/settings.h"
#include "platform/ui/canvas.h"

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

void RaceEntry::Go() {
    engine::Settings* settings = engine().services().Find<engine::Settings>();
    int number = track;
    if (settings != nullptr) {
        if (number == 0) {
            number = settings->GetInt(keys::currentTrack, 0);
        } else {
            settings->SetInt(keys::currentTrack, number);
        }
    }
    engine().scenes().LoadSceneAsync(TrackFor(number).scene);
}

void RegisterMenuPlaceholders(engine::Engine& engine) {
    engine.scenes().Add(kMainPageScene, [](engine::Scene& scene) {
        BuildMenu(scene, "Velmora Racing", "Race Track 1", 1);
    });
    engine.scenes().Add(kSelectedLevelScene,
                        [](engine::Scene& scene) { BuildMenu(scene, "Next Level", "Race", 0); });
}

} // namespace scenes
