#pragma once

// Wooden crates that answer any collision by its impact speed: a medium hit cracks one, a
// hard one bursts it. The two crates differ only in whether a burst shakes the device.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/physics/contacts.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sequence/sequence.h"

#include <memory>

class Crate : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr float kCrackAbove = 10;
    static constexpr float kBurstAbove = 15;
    static constexpr float kBurstSeconds = 1;

    engine::Template explossionParticles;
    std::shared_ptr<const engine::Sprite> ScratchSprite;
    engine::Ref<engine::AudioSource> Crack;
    engine::Ref<engine::AudioSource> BoxBlast;
    bool IsCrackSound = true;
    bool IsBlastSound = true;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::BoxCollider2D> boxCollider;
    engine::Ref<engine::SceneObject> temp;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    explicit Crate(bool vibratesOnBurst) : vibratesOnBurst_(vibratesOnBurst) {}
    void Awake() override;

private:
    engine::Sequence Hit(float speed);
    engine::Sequence Burst();
    void CrackOpen();
    void Vibrate() const;
    void SetSolid(bool solid);

    bool vibratesOnBurst_;
};

// Shakes the device at a burst, unless the player switched vibration off.
class BoxCollission : public Crate {
public:
    BoxCollission() : Crate(true) {}
};
