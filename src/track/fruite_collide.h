#pragma once

// A fruit on the track: the player's pickup bursts it with a sound; it credits nothing.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/physics/contacts.h"

class Fruite_Collide : public engine::Component, public engine::ContactHandler2D {
public:
    engine::Template part;
    engine::Ref<engine::AudioSource> audioSource;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
