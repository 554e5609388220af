/*
 * Runs the blast as one timed sequence: slow time, wait, show the fire and hide the drum, wait,
 * restore time, then destroy the object.
 */
#include "track/drum_blast_controller.h"

#include "track/score_type.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"

void DrumBlast_Controller::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag(car_tags::kPlayerPickup)) {
        StartSequence(Blast());
    }
}

engine::Sequence DrumBlast_Controller::Blast() {
    // The scale applies to game time as a whole, so 0.5 halves the pace until it is set back to 1
    // below.
    time().timeScale = timescaleValue;
    co_await engine::Seconds{waitTimeValue1};
    if (fire) {
        fire->SetActive(true);
    }
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
    if (drum) {
        drum->SetActive(false);
    }
    co_await engine::Seconds{waitTimeValue2};
    time().timeScale = 1;
    co_await engine::Seconds{kSmoulderSeconds};
    engine().Destroy(gameObject());
}
