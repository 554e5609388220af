/*
 * Steps a start signal through its lights by a method that schedules itself again until the count
 * passes kCountdownSteps. Each step also launches a short coroutine that ends its fire burst. The
 * last step sets isRace on the start point directly, and StartPoint in turn polls Finished, so
 * soundId is the state both sides depend on.
 */
#include "race/start_sound_controller.h"

#include "race/bubble_load.h"
#include "race/start_point.h"

#include "platform/core/scene_object.h"

namespace {

// Null for an unset system or one without children, so the callers need no test of their own
// before asking.
engine::ParticleSystem* FirstChildSystem(const engine::Ref<engine::ParticleSystem>& system) {
    if (!system || system->gameObject().ChildCount() == 0) {
        return nullptr;
    }
    return system->gameObject().Child(0).GetComponent<engine::ParticleSystem>();
}

void Play(const engine::Ref<engine::ParticleSystem>& system) {
    if (system) {
        system->Play();
    }
}

} // namespace

void StartSound_Controller::Start() {
    instance = this;
    soundId = 0;
    Invoke(&StartSound_Controller::OnCheckStartSoundPlay, kFirstStepDelay);
}

void StartSound_Controller::OnCheckStartSoundPlay() {
    // Counts calls from 1: calls 1 to 3, at 3, 5.5 and 8 s, show lights 0 to 2 with their sounds;
    // call 4, at 10.5 s, shows light 3 and ends the chain by not scheduling another.
    soundId += 1;
    // Emission goes on before the systems play, because the previous burst left it off.
    LoadEnableEmision();
    StartSequence(LoadFireParticle());
    if (soundId > kCountdownSteps) {
        ShowLight(kCountdownSteps);
        OnCheckBeepSoundEnd();
        return;
    }
    const size_t step = static_cast<size_t>(soundId - 1);
    ShowLight(step);
    // A missing sound leaves its step silent without breaking the count.
    if (step < startSound.size() && startSound[step]) {
        startSound[step]->Play();
    }
    Invoke(&StartSound_Controller::OnCheckStartSoundPlay, kStepInterval);
}

void StartSound_Controller::ShowLight(size_t state) {
    if (Siron && state < Siron_sprite.size()) {
        Siron->sprite = Siron_sprite[state];
    }
}

// Both emitters and the systems on their first children, in that order.
void StartSound_Controller::SetFireEmission(bool on) {
    em1 = EmissionSwitch(fireParticle.get());
    em1.SetEnabled(on);
    EmissionSwitch(FirstChildSystem(fireParticle)).SetEnabled(on);
    em2 = EmissionSwitch(fireParticle1.get());
    em2.SetEnabled(on);
    EmissionSwitch(FirstChildSystem(fireParticle1)).SetEnabled(on);
}

void StartSound_Controller::LoadEnableEmision() {
    SetFireEmission(true);
}

engine::Sequence StartSound_Controller::LoadFireParticle() {
    Play(fireParticle);
    Play(fireParticle1);
    // Must stay shorter than kStepInterval, or the end of one burst would switch off the emission
    // of the next.
    co_await engine::Seconds{kFireSeconds};
    SetFireEmission(false);
}

void StartSound_Controller::OnCheckBeepSoundEnd() {
    if (beepSoundEnd) {
        beepSoundEnd->Play();
    }
    Play(Flame);
    Play(Flame1);
    if (Go) {
        Go->SetEnabled(true);
    }
    if (BubbleLoad::instance) {
        BubbleLoad::instance->OnCheckEnableObj();
    }
    if (StartPoint::instance) {
        StartPoint::instance->isRace = true;
    }
}
