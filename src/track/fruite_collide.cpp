/*
 * Creates the burst at the origin, plays the sound, then moves the burst to the fruit's place
 * before the fruit is destroyed.
 */
#include "track/fruite_collide.h"

#include "track/score_type.h"

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"

void Fruite_Collide::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(car_tags::kPlayerPickup)) {
        return;
    }
    engine::SceneObject& burst = engine().Instantiate(part, {}, 0);
    if (audioSource) {
        audioSource->Play();
    }
    burst.SetPosition(gameObject().Position());
    engine().Destroy(gameObject());
}
