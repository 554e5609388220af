#pragma once

// A car of the first template on flat ground, with the race's GameManager and jump button;
// the car's own hooks can be called one at a time.

#include "platform/physics/physics_harness.h"

#include "race/game_manager.h"
#include "race/setting_ai_car.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "vehicle/car_controller.h"

#include "platform/ui/button.h"

#include <gtest/gtest.h>

namespace testing_support {

// Calls the protected hooks the engine would call.
struct CarHooks : CarController {
    static void FixedStep(CarController& car) { (car.*(&CarHooks::FixedUpdate))(); }
    static void Late(CarController& car) { (car.*(&CarHooks::LateUpdate))(); }
};

class CarFixture : public ::testing::Test, public PhysicsHarness {
protected:
    static constexpr float kGroundTop = 0;

    void SetUp() override {
        scenes::DefineCarLayers();
        engine::SceneObject& jumpObject = h.engine.activeScene().CreateObject("Jump");
        jump = &jumpObject.AddComponent<engine::Button>();
        engine::SceneObject& managerObject = h.engine.activeScene().CreateObject("GameManager");
        managerObject.tag = GameManager::kTag;
        manager = &managerObject.AddComponent<GameManager>();
        manager->Jump = *jump;
        manager->targetDistance = 100000;
    }

    engine::SceneObject& SpawnCar(engine::Vec2 at, int index = 0) {
        const engine::Template t = scenes::MakeCarTemplate(scenes::CarTable()[index]);
        return h.engine.Instantiate(t, {at.x, at.y, 0}, 0);
    }
    CarController& ControllerOf(engine::SceneObject& root) {
        return *root.Child(0).GetComponent<CarController>();
    }
    // A car whose body rests on the ground, started and settled.
    CarController& CarOnGround() {
        Ground(kGroundTop);
        CarController& car = ControllerOf(SpawnCar({0, 1.2f}));
        h.RunRealSeconds(1.5);
        return car;
    }
    // One physics step of the car alone, as the engine would run it.
    void FixedStep(CarController& car) {
        h.engine.time().deltaTime = engine::Time::fixedDeltaTime;
        CarHooks::FixedStep(car);
    }

    engine::Button* jump = nullptr;
    GameManager* manager = nullptr;
};

} // namespace testing_support
