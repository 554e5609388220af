#pragma once

// Track items in a headless physics scene with a settings store, the race's coin manager and
// win screen, and runners: bodies that carry a pickup trigger with a car's tag, the way a car
// carries one, moved by hand so each contact is a real one.

#include "platform/physics/physics_harness.h"
#include "support/settings_fixture.h"

#include "race/bubble_load.h"
#include "race/game_manager.h"
#include "scenes/cars/car_layers.h"
#include "scenes/items/effect_templates.h"
#include "scenes/items/item_parts.h"
#include "track/score_type.h"

#include "platform/physics/layers.h"

#include <string>

namespace testing_support {

inline constexpr const char* kComputerTags[] = {"CoinTrigger1", "CoinTrigger2"};

class ItemsFixture : public SettingsFixture, public PhysicsHarness {
protected:
    static constexpr engine::Vec2 kRunnerSize{2, 2};
    static constexpr engine::Vec2 kAway{-50, 0};

    ItemsFixture() {
        h.engine.services().Provide(&Store());
        scenes::DefineCarLayers();
        scenes::items::DefineItemLayers();
    }
    ~ItemsFixture() override { h.engine.time().timeScale = 1; }

    // The race's coin manager and win screen, started.
    void OpenRace() {
        engine::SceneObject& managerObject = h.engine.activeScene().CreateObject("GameManager");
        managerObject.tag = GameManager::kTag;
        manager = &managerObject.AddComponent<GameManager>();
        auto& screen = h.engine.activeScene().CreateObject("Win").AddComponent<BubbleLoad>();
        screen.coin_part = scenes::items::CoinBurstTemplate();
        h.Frames(1);
    }

    // A weightless body with a car's pickup trigger, parked away from everything.
    engine::SceneObject& Runner(const std::string& tag = std::string(car_tags::kPlayerPickup)) {
        engine::SceneObject& runner = Spawn(
            [&tag](engine::SceneObject& o) {
                auto& body = o.AddComponent<engine::Rigidbody2D>();
                body.gravityScale = 0;
                engine::SceneObject& trigger = o.AddChild("CoinTrigger");
                trigger.tag = tag;
                trigger.layer = engine::Physics2D::kIgnoreRaycastLayer;
                auto& box = trigger.AddComponent<engine::BoxCollider2D>();
                box.isTrigger = true;
                box.size = kRunnerSize;
            },
            kAway);
        Steps(1);
        return runner;
    }
    // Puts the runner's trigger over `at` for a few steps, then takes it away again.
    void PassOver(engine::SceneObject& runner, engine::Vec2 at) {
        MoveTo(runner, at);
        MoveTo(runner, kAway);
    }
    void MoveTo(engine::SceneObject& runner, engine::Vec2 at) {
        runner.GetComponent<engine::Rigidbody2D>()->SetPosition(at);
        Steps(2);
    }
    int Count(const std::string& name) {
        int count = 0;
        h.engine.FindAny([&](engine::SceneObject& o) {
            count += o.name == name && !o.IsDestroyRequested() ? 1 : 0;
            return false;
        });
        return count;
    }
    double GameTime() { return h.engine.time().time; }
    // Frames until `seconds` of game time have passed since `from`.
    void RunGameUntil(double from, double seconds) {
        while (GameTime() < from + seconds) {
            h.Frames(1);
        }
    }

    GameManager* manager = nullptr;
};

} // namespace testing_support
