/*
 * Turns the trigger contacts of a prop into kicks and one delayed explosion. Each contact starts
 * its own Kick sequence, and Is_One, shared by them, lets only the first go on to the fuse.
 */
#include "track/add_force.h"

#include "track/score_type.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/rigidbody2d.h"

void Add_Force::OnTriggerEnter2D(engine::Collider2D& other) {
    StartSequence(Kick(other.gameObject().CompareTag(car_tags::kPlayerPickup)));
}

engine::Sequence Add_Force::Kick(bool byPlayer) {
    if (!byPlayer) {
        co_return;
    }
    engine::Log::Debug("call");
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->AddForce(kKick, engine::ForceMode::Impulse);
    }
    if (!Is_One) {
        co_return;
    }
    // Cleared before the wait, so a touch during the fuse still kicks but starts no second
    // explosion.
    Is_One = false;
    if (audioSource) {
        audioSource->Play();
    }
    co_await engine::Seconds{kFuseSeconds};
    engine().Instantiate(explossionParticles, gameObject().Position(), 0);
    engine().Destroy(gameObject());
    co_await engine::NextFrame{};
}
