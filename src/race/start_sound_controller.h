#pragma once

// The start countdown: a signal light with four states, three countdown sounds 2.5 s apart
// from 3 s on, a fire burst at each step, and at the end the final beep, the flames, the start
// animation, the controls overlay and the pedals.

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/animation.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"
#include "platform/sequence/sequence.h"
#include "vehicle/emission_switch.h"

#include <cstdint>
#include <memory>
#include <vector>

class StartSound_Controller : public engine::Component {
public:
    static constexpr float kFirstStepDelay = 3;
    static constexpr float kStepInterval = 2.5f;
    static constexpr float kFireSeconds = 1;
    static constexpr int kCountdownSteps = 3;

    static inline engine::Ref<StartSound_Controller> instance;

    std::vector<engine::Ref<engine::AudioSource>> startSound;
    engine::Ref<engine::AudioSource> beepSoundEnd;
    engine::Ref<engine::Animation> Go;
    engine::Ref<engine::ParticleSystem> fireParticle;
    engine::Ref<engine::ParticleSystem> fireParticle1;
    engine::Ref<engine::ParticleSystem> Flame;
    engine::Ref<engine::ParticleSystem> Flame1;
    int32_t soundId = 0;
    EmissionSwitch em1;
    EmissionSwitch em2;
    engine::Ref<engine::SpriteRenderer> Siron;
    std::vector<std::shared_ptr<const engine::Sprite>> Siron_sprite;

    void OnCheckStartSoundPlay();
    void LoadEnableEmision();
    void OnCheckBeepSoundEnd();
    // The green has shown: every step is taken.
    bool Finished() const { return soundId > kCountdownSteps; }

protected:
    void Start() override;

private:
    engine::Sequence LoadFireParticle();
    void SetFireEmission(bool on);
    void ShowLight(size_t state);
};
