#pragma once

// The game as its binary runs headless, inside the test process: the store, the engine with
// its physics and the game's own headless backends, every scene and template, the autopilot,
// on the simulated clock. Controls are tapped through the pointer routing, as a finger would.

#include "app/backends.h"
#include "app/house_ads.h"
#include "app/options.h"
#include "race/autopilot.h"
#include "race/random_index.h"
#include "scenes/game_content.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/settings/settings.h"
#include "platform/time/clock.h"

#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

class HeadlessGame {
    static app::Options HeadlessOptions() {
        app::Options options;
        options.headless = true;
        return options;
    }

public:
    static constexpr engine::PointerId kFinger = 1;
    static constexpr uint32_t kSeed = 1;

    explicit HeadlessGame(engine::Settings& settings,
                          engine::ads::HouseAdSettings houseAds = app::GameHouseAds(nullptr, false))
        : backends_(engine_, HeadlessOptions(), std::move(houseAds)) {
        backends_.Attach();
        engine_.services().Provide(&settings);
        scenes::RegisterGameContent(engine_);
        SeedRandomIndex(kSeed);
        engine_.AddSystem(autopilot_);
    }
    ~HeadlessGame() { engine_.RemoveSystem(autopilot_); }
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine_.Frame(clock_.Tick());
        }
    }
    // Frames until `done`, at most `seconds` of game; false when they pass first.
    bool RunUntil(const std::function<bool()>& done, double seconds) {
        const int limit = static_cast<int>(seconds / engine::SimulatedClock::kFrame);
        for (int i = 0; i < limit && !done(); ++i) {
            Frames(1);
        }
        return done();
    }
    // A tap on the named control as the automation's `tap` makes it: pressed for one frame,
    // then released. False when it cannot be pressed (missing, hidden or covered).
    bool Tap(std::string_view name) {
        engine::PointerRouter& pointers = backends_.ui().pointers();
        engine::Vec2 at;
        backends_.ui().Invalidate();
        if (!backends_.ui().CentreOf(name, at)) {
            return false;
        }
        pointers.Down(kFinger, at);
        const bool pressed = pointers.Held(kFinger) != nullptr;
        if (pressed) {
            Frames(1);
        }
        pointers.Up(kFinger, at);
        Frames(1);
        return pressed;
    }
    const std::string& SceneName() { return engine_.scenes().ActiveSceneName(); }
    engine::Engine& engine() { return engine_; }
    Autopilot& autopilot() { return autopilot_; }

private:
    engine::Engine engine_;
    engine::PhysicsWorld physics_{engine_};
    app::Backends backends_;
    engine::SimulatedClock clock_;
    Autopilot autopilot_{engine_, backends_.ui()};
};

} // namespace testing_support
