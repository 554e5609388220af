#pragma once

// A wrecked car on the track: the player's pickup smashes it with smoke and a crunch, and it
// puts itself back together a few seconds later, ready to be smashed again.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/contacts.h"
#include "platform/render/particle_system.h"

#include <vector>

class CarSmash_Controller : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr float kRestoreSeconds = 3;

    std::vector<engine::Ref<engine::SceneObject>> Car; // intact, smashed
    engine::Ref<engine::ParticleSystem> Smoke;
    engine::Ref<engine::AudioSource> CrackSound;
    engine::Ref<engine::SceneObject> CarFinish;
    bool IsSmokeCheck = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override { IsSmokeCheck = true; }

private:
    void Restore();
    void ShowSmashed(bool smashed);
    void SetTrigger(bool enabled);
};
