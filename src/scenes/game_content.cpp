#include "scenes/game_content.h"

#include "scenes/startup_scene.h"

#include "platform/core/engine.h"

namespace scenes {

void RegisterGameContent(engine::Engine& engine) {
    engine.scenes().Add(kStartupScene, BuildStartupScene);
}

} // namespace scenes
