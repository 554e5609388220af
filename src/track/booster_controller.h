#pragma once

// A boost pad: the player's pickup drops the game into slow motion for a moment, then the
// player car runs at full throttle with the pad's power and speed cap while the pedals are
// shut; afterwards the car gets the pad's after-boost values, the pedals open and the pad
// is gone.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/contacts.h"
#include "platform/sequence/sequence.h"

#include <cstdint>
#include <vector>

class CarController;

class Booster_Controller : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr float kParticleSeconds = 0.5f;

    int32_t motorPower = 0;
    float MaxSpeed = 0;
    float speed = 0;
    int32_t motorPowerDown = 0;
    float MaxSpeedDown = 0;
    float speedDown = 0;
    std::vector<engine::Ref<engine::SceneObject>> BoostParticle;
    float timescaleValue = 0.5f;
    float boosterPickValue = 0.5f;
    float boosterLeaveValue = 3;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void boostPlay();
    void boostParticle();
    void BoostStop();

private:
    engine::Sequence Boost(bool byPlayer);
    void ShowParticles();
    void HidePad();
    static CarController* Player();
};
