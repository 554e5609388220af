#pragma once

// A fuel drum: the player's pickup sets it off in a slow-motion moment of fire, after which
// the game runs at normal speed again and the burnt drum goes.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/contacts.h"
#include "platform/sequence/sequence.h"

class DrumBlast_Controller : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr float kSmoulderSeconds = 4.5f;

    float timescaleValue = 0.5f;
    float waitTimeValue1 = 0.15f;
    float waitTimeValue2 = 2;
    engine::Ref<engine::SceneObject> fire;
    engine::Ref<engine::SceneObject> drum;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    engine::Sequence Blast();
};
