/*
 * Swaps the intact look for the smashed one when the player's pickup enters, then swaps it back
 * after kRestoreSeconds through Invoke. Between the two calls the trigger box is off and
 * IsSmokeCheck is false, so another touch does not start a second smash or schedule a second
 * Restore.
 */
#include "track/car_smash_controller.h"

#include "track/jolt.h"
#include "track/score_type.h"

#include "platform/core/engine.h"
#include "platform/physics/shape_colliders.h"

namespace {

void SetLookActive(const std::vector<engine::Ref<engine::SceneObject>>& looks, size_t index,
                   bool active) {
    // A list with fewer looks or an empty entry is skipped, not indexed.
    if (index < looks.size() && looks[index]) {
        looks[index]->SetActive(active);
    }
}

} // namespace

void CarSmash_Controller::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag(car_tags::kPlayerPickup) || !IsSmokeCheck) {
        return;
    }
    SetTrigger(false);
    IsSmokeCheck = false;
    ShowSmashed(true);
    Jolt(engine());
    if (Smoke) {
        Smoke->Play();
    }
    if (CrackSound) {
        CrackSound->Play();
    }
    Invoke(&CarSmash_Controller::Restore, kRestoreSeconds);
}

void CarSmash_Controller::Restore() {
    ShowSmashed(false);
    SetTrigger(true);
    IsSmokeCheck = true;
    if (CarFinish) {
        CarFinish->SetActive(false);
    }
}

void CarSmash_Controller::ShowSmashed(bool smashed) {
    SetLookActive(Car, 0, !smashed);
    SetLookActive(Car, 1, smashed);
}

void CarSmash_Controller::SetTrigger(bool enabled) {
    if (auto* box = GetComponent<engine::BoxCollider2D>()) {
        box->SetEnabled(enabled);
    }
}
