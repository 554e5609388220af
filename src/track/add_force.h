#pragma once

// A kickable prop: every touch of the player's pickup kicks it forward and up; the first
// lights a fuse, and when it burns out the prop explodes wherever the kicks have carried it.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/core/vec.h"
#include "platform/physics/contacts.h"
#include "platform/sequence/sequence.h"

class Add_Force : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr engine::Vec2 kKick{20, 10};
    static constexpr float kFuseSeconds = 2.5f;

    engine::Template explossionParticles;
    engine::Ref<engine::AudioSource> audioSource;
    bool Is_One = true;

    void OnTriggerEnter2D(engine::Collider2D& other) override;

protected:
    void Awake() override { Is_One = true; }

private:
    engine::Sequence Kick(bool byPlayer);
};
