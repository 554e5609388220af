/*
 * Passes a component's requests on to the engine's lifecycle and schedulers. The component itself
 * serves as the owner key, by which StopAllSequences and CancelInvoke pick out what to end.
 */
#include "platform/core/component.h"

#include "platform/core/engine.h"

namespace engine {

DelayedCalls& Component::delayedCalls() const {
    return engine().delayedCalls();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    enabled_ = enabled;
    // Before Awake, or under an inactive object, just the flag changes; Awaken and Wake read it
    // later.
    if (!awoken_ || !object_->activeInHierarchy()) {
        return;
    }
    if (enabled) {
        engine().EnableComponent(*this);
    } else {
        engine().DisableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

SequenceId Component::StartSequence(Sequence sequence) {
    return engine().sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceId id) {
    engine().sequences().Stop(id);
}

void Component::StopAllSequences() {
    engine().sequences().StopAll(this);
}

void Component::CancelInvoke() {
    delayedCalls().CancelAll(this);
}

} // namespace engine
