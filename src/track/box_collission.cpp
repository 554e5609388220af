/*
 * Answers each collision by its impact speed, in a sequence of its own. Above 10 and up to 15 the
 * crate takes its scratched sprite; above 15 it plays the burst effect, turns its renderer and
 * collider off for a second and then deactivates itself. Each sound flag is cleared on its first
 * play, so repeated hits stay silent until Awake sets it again.
 */
#include "track/box_collission.h"

#include "track/jolt.h"

#include "platform/core/engine.h"

void Crate::Awake() {
    IsCrackSound = true;
    IsBlastSound = true;
    if (!spriteRenderer) {
        spriteRenderer = GetComponent<engine::SpriteRenderer>();
    }
    if (!boxCollider) {
        boxCollider = GetComponent<engine::BoxCollider2D>();
    }
}

void Crate::OnCollisionEnter2D(const engine::Collision2D& collision) {
    StartSequence(Hit(collision.relativeVelocity.Length()));
}

engine::Sequence Crate::Hit(float speed) {
    if (speed > kBurstAbove) {
        co_await Burst();
    } else if (speed > kCrackAbove) {
        CrackOpen();
        co_await engine::NextFrame{};
    }
}

void Crate::CrackOpen() {
    if (spriteRenderer) {
        spriteRenderer->sprite = ScratchSprite;
    }
    if (IsCrackSound && Crack) {
        Crack->Play();
        IsCrackSound = false;
    }
}

engine::Sequence Crate::Burst() {
    Vibrate();
    // Pointing the effect up is no turn in the plane: it already bursts upward.
    engine::SceneObject& holder = engine().activeScene().CreateObject("temp");
    holder.SetPosition(gameObject().Position());
    temp = holder;
    engine().Instantiate(explossionParticles, gameObject().Position(), holder.Rotation());
    SetSolid(false);
    if (IsBlastSound && BoxBlast) {
        BoxBlast->Play();
        IsBlastSound = false;
    }
    co_await engine::Seconds{kBurstSeconds};
    if (temp) {
        engine().Destroy(*temp);
    }
    // Both parts are turned back on before the object is deactivated, so a later activation finds
    // the crate visible and solid.
    SetSolid(true);
    gameObject().SetActive(false);
}

void Crate::Vibrate() const {
    if (!vibratesOnBurst_) {
        return;
    }
    Jolt(engine());
}

void Crate::SetSolid(bool solid) {
    if (spriteRenderer) {
        spriteRenderer->SetEnabled(solid);
    }
    if (boxCollider) {
        boxCollider->SetEnabled(solid);
    }
}
