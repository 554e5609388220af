/*
 * Runs a boost pad as one sequence: slow motion on pickup, boosted car values for a while, then
 * the after-boost values and the pad's removal. StartPoint supplies the car and carries isRace,
 * which stays false from the pickup until BoostStop. The pad object has to live through both
 * waits, because its own methods end the boost.
 */
#include "track/booster_controller.h"

#include "race/start_point.h"
#include "track/score_type.h"
#include "vehicle/car_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"

namespace {

constexpr size_t kParticleCount = 2;

void ShowEffect(const engine::Ref<engine::ParticleSystem>& effect, bool shown) {
    if (effect) {
        effect->gameObject().SetActive(shown);
    }
}

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) {
        effect->Play();
    }
}

} // namespace

// Looked up afresh by each step instead of being held across a wait, since the car or StartPoint
// may be gone by then; callers check for null.
CarController* Booster_Controller::Player() {
    StartPoint* start = StartPoint::instance.get();
    return start ? start->playerCar.get() : nullptr;
}

void Booster_Controller::OnTriggerEnter2D(engine::Collider2D& other) {
    StartSequence(Boost(other.gameObject().CompareTag(car_tags::kPlayerPickup)));
}

engine::Sequence Booster_Controller::Boost(bool byPlayer) {
    if (!byPlayer) {
        co_return;
    }
    if (StartPoint* start = StartPoint::instance.get()) {
        start->isRace = false;
    }
    ShowParticles();
    time().timeScale = timescaleValue;
    // Seconds counts game time, so the slow motion stretches this wait: at a time scale of 0.5,
    // one second here lasts two real ones.
    co_await engine::Seconds{boosterPickValue};
    boostPlay();
    Invoke(&Booster_Controller::boostParticle, kParticleSeconds);
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        sound->Play();
    }
    HidePad();
    // A fuel upgrade makes the boost last longer.
    const CarController* car = Player();
    // A boosterLeaveValue of 2 with a boostGain of 1.5 gives 3 seconds; without a car the factor
    // is 1.
    co_await engine::Seconds{boosterLeaveValue * (car != nullptr ? car->boostGain : 1)};
    BoostStop();
    engine().Destroy(gameObject());
}

void Booster_Controller::boostPlay() {
    // Restored before the car check, so the slow motion ends even when there is no car to boost.
    time().timeScale = 1;
    CarController* car = Player();
    if (car == nullptr) {
        return;
    }
    ShowEffect(car->booster, true);
    car->powerTemp = static_cast<float>(motorPower);
    car->maxSpeed = MaxSpeed;
    car->speed = speed;
    car->Acceleration();
    PlayEffect(car->smoke);
    PlayEffect(car->wheelParticle);
}

void Booster_Controller::boostParticle() {
    // Both limits are needed: at most two entries are handled, and a shorter list is not read past
    // its end.
    for (size_t i = 0; i < kParticleCount && i < BoostParticle.size(); ++i) {
        if (BoostParticle[i]) {
            engine().Destroy(*BoostParticle[i]);
        }
    }
}

void Booster_Controller::BoostStop() {
    StartPoint* start = StartPoint::instance.get();
    CarController* car = Player();
    // The pedals are released only when IsRacePress is off, so a player still on the gas keeps
    // accelerating.
    if (car != nullptr && !(start && start->IsRacePress)) {
        car->GasBrakeRelease();
    }
    if (start) {
        start->isRace = true;
    }
    if (car == nullptr) {
        return;
    }
    // The after-boost values are the race's own, raised as the car's upgrades raise them.
    car->maxSpeed = car->UpgradedSpeed(MaxSpeedDown);
    car->speed = speedDown;
    ShowEffect(car->booster, false);
    car->powerTemp = car->UpgradedPower(static_cast<float>(motorPowerDown));
}

void Booster_Controller::ShowParticles() {
    for (size_t i = 0; i < kParticleCount && i < BoostParticle.size(); ++i) {
        if (BoostParticle[i]) {
            BoostParticle[i]->SetActive(true);
        }
    }
}

// Takes the pad out of play and out of sight without destroying it, because Boost still has to
// call BoostStop on it.
void Booster_Controller::HidePad() {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(false);
    }
    if (gameObject().ChildCount() > 0) {
        gameObject().Child(0).SetActive(false);
    }
}
