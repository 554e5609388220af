#pragma once

// How each particle style moves and looks.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/particle_system.h"

namespace engine {

enum class ParticleShape { Round, Sparkle };

struct ParticleLook {
    Vec2 direction; // local direction of emission (turned with the emitter)
    float spread;   // degrees either side; 180 is every way
    Vec2 gravity;   // world units / s²
    float drag;     // fraction of speed lost per second
    float endSize;  // size at the end of life, times the start size
    Color start;    // multiplied by the system's colour
    Color end;
    ParticleShape shape;
    bool manyColours; // each particle picks a colour of its own
};

const ParticleLook& LookOf(ParticleStyle style);
Color SplashColour(int index);

// The colour of a particle at its age, its alpha fading to the end of its life.
Color ParticleColor(const ParticleLook& look, const Particle& particle);

} // namespace engine
