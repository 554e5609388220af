#pragma once

// A coin on the track: the player's pickup credits its score to the race at once, counts it
// for the win screen, bursts and is gone.

#include "track/score_type.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"
#include "platform/physics/contacts.h"
#include "platform/render/sprite_renderer.h"

#include <cstdint>

class GameManager;

class ScoreItem : public engine::Component, public engine::ContactHandler2D {
public:
    int32_t Score = 100;
    engine::Ref<::GameManager> man;
    ScoreType type = ScoreType::Coin;
    // Presentation only.
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Vec3 Up__Vector3{0, 7, 0};
    float speed = 2.3f;
    float FadeSpeed = 2.3f;
    engine::Ref<engine::SceneObject> trans;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override;
};
