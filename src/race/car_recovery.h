#pragma once

// A way out for a car that cannot go on: once the player's car has lain on its roof for a
// moment, or has not moved a metre in four seconds with the gas held, the reset control
// shows. Pressing it puts the car back on its wheels on the ground 3 m behind where it
// stopped, at rest; coins, time and progress stay as they are.

#include "race/game_manager.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"

class CarRecovery : public engine::Component {
public:
    static constexpr float kStuckSeconds = 4;
    static constexpr float kStuckMetres = 1;
    static constexpr float kUpsideDownSeconds = 1;
    static constexpr float kBackMetres = 3;

    engine::Ref<engine::SceneObject> resetControl;
    engine::Ref<::GameManager> GameManager; // no reset once the race has ended

    void ResetCar();
    bool offered() const { return offered_; }
    int resets() const { return resets_; }

protected:
    void Update() override;

private:
    CarController* Car() const;
    void Watch(const CarController& car);
    void Offer(bool offered);
    void PlaceBehind(CarController& car);

    engine::Vec2 stillAt_;
    float stillFor_ = 0;
    float upsideDownFor_ = 0;
    bool offered_ = false;
    bool watching_ = false;
    int resets_ = 0;
};
