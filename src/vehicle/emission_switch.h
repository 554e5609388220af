#pragma once

// The emission switch of a particle system, held by handle: it reads as off, and ignores
// writes, once its system is gone.

#include "platform/core/ref.h"
#include "platform/render/particle_system.h"

class EmissionSwitch {
public:
    EmissionSwitch() = default;
    explicit EmissionSwitch(engine::ParticleSystem* system) : system_(system) {}

    bool enabled() const { return system_ && system_->emission().enabled; }
    void SetEnabled(bool on) const {
        if (system_) {
            system_->emission().enabled = on;
        }
    }

private:
    engine::Ref<engine::ParticleSystem> system_;
};
