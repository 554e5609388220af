#include "scenes/game_content.h"

#include "scenes/art/sounds.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_template.h"
#include "scenes/sandbox_car.h"
#include "scenes/sandbox_render.h"
#include "scenes/startup_scene.h"

#include "platform/core/engine.h"

namespace scenes {

void RegisterGameContent(engine::Engine& engine) {
    auto sounds = std::make_shared<const art::Sounds>(art::MakeSounds());
    art::AddSounds(engine.resources(), *sounds);
    engine.scenes().Add(kStartupScene, BuildStartupScene);
    RegisterSandboxRender(engine, sounds);
    DefineCarLayers();
    RegisterCarTemplates(engine.resources());
    engine.scenes().Add(kSandboxCarScene, BuildSandboxCarScene);
}

} // namespace scenes
