#pragma once

// A headless engine for menu components: a settings store, the UI, the keyboard, a silent
// audio mixer and a scene "Menu" that each test builds as it needs, opened on demand.

#include "support/headless.h"
#include "support/settings_fixture.h"

#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/ui/ui_system.h"

#include <functional>
#include <string>

namespace testing_support {

class HomeFixture : public SettingsFixture {
protected:
    HomeFixture() {
        for (engine::System* system :
             {static_cast<engine::System*>(&input), static_cast<engine::System*>(&ui),
              static_cast<engine::System*>(&audio)}) {
            h.engine.AddSystem(*system);
        }
        h.engine.services().Provide(&input);
        h.engine.services().Provide(&ui);
        h.engine.services().Provide(&audio);
        h.engine.services().Provide(&Store());
    }

    // Makes "Menu" out of `build` and opens it; its components have started on return.
    void Open(std::function<void(engine::Scene&)> build, const std::string& name = "Menu") {
        h.engine.scenes().Add(name, std::move(build));
        h.engine.scenes().LoadScene(name);
        h.Frames(2);
    }
    engine::SceneObject& Object(engine::Scene& scene, std::string name) {
        return scene.CreateObject(std::move(name));
    }
    HeadlessEngine h;
    engine::Input input;
    engine::UiSystem ui{h.engine};
    engine::AudioSystem audio{h.engine, nullptr};
};

} // namespace testing_support
