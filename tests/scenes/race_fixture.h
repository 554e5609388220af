#pragma once

// A race scene as the game runs it, headless: the physics world, the UI with pointer
// routing, a settings store, the car templates, the race content and the menus a race leads
// to. Controls are pressed through the pointer routing at their centres, as a finger would.

#include "platform/physics/physics_harness.h"
#include "support/settings_fixture.h"

#include "race/autopilot.h"
#include "race/start_point.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_template.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/race/race_scene.h"
#include "state/keys.h"
#include "state/scene_names.h"

#include "platform/ui/ui_system.h"

#include <functional>
#include <string>

namespace testing_support {

class RaceFixture : public SettingsFixture, public PhysicsHarness {
protected:
    static constexpr engine::PointerId kFinger = 1;
    static constexpr int kFrameLimit = 60 * 120;

    RaceFixture() {
        h.engine.AddSystem(ui);
        h.engine.services().Provide(&ui);
        h.engine.services().Provide(&Store());
        scenes::DefineCarLayers();
        scenes::RegisterCarTemplates(h.engine.resources());
        scenes::RegisterRaceContent(h.engine);
        scenes::RegisterMenuScenes(h.engine);
    }
    ~RaceFixture() override { h.engine.time().timeScale = 1; }

    // Opens the scene and runs its first frame; returns the game time of that frame.
    double Open(const std::string& scene) {
        h.engine.scenes().LoadScene(scene);
        h.Frames(2);
        return h.engine.time().time;
    }
    // Frames until `done`; false when the limit passes first.
    bool RunUntil(const std::function<bool()>& done, int limit = kFrameLimit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) {
                return true;
            }
            h.Frames(1);
        }
        return done();
    }
    // A tap on the named control, through the pointer routing.
    bool Tap(const std::string& name) {
        engine::Vec2 at;
        ui.Invalidate();
        if (!ui.CentreOf(name, at)) {
            return false;
        }
        ui.pointers().Down(kFinger, at);
        const bool held = ui.pointers().Held(kFinger) != nullptr;
        ui.pointers().Up(kFinger, at);
        h.Frames(1);
        return held;
    }
    // A tap on the named control, then frames until `scene` is the active scene and started.
    bool TapInto(const std::string& name, std::string_view scene) {
        if (!Tap(name) || !RunUntil([&] { return h.engine.scenes().ActiveSceneName() == scene; })) {
            return false;
        }
        h.Frames(1);
        return true;
    }
    // From the level screen into the race of `level` on the current track with car 0.
    bool RaceLevel(int level, std::string_view race) {
        return TapInto("Level " + std::to_string(level), scene_names::VehicleSetting) &&
               TapInto("Play 0", race);
    }
    // A finger that goes down on the named control and stays; false if nothing took it.
    bool Hold(const std::string& name, engine::PointerId finger = kFinger) {
        engine::Vec2 at;
        ui.Invalidate();
        if (!ui.CentreOf(name, at)) {
            return false;
        }
        ui.pointers().Down(finger, at);
        return ui.pointers().Held(finger) != nullptr;
    }
    // Lifts off the controls, so it releases without a click.
    void Lift(engine::PointerId finger = kFinger) { ui.pointers().Up(finger, {-1, -1}); }
    engine::SceneObject* Find(const std::string& name) { return h.engine.Find(name); }

    engine::UiSystem ui{h.engine};
};

} // namespace testing_support
