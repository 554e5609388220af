#include "platform/render/particle_system.h"

#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/render/particle_styles.h"
#include "platform/render/quality.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSizeJitter = 0.35f;
constexpr float kSpeedJitter = 0.4f;
constexpr float kLifeJitter = 0.3f;
constexpr float kSpinSpeed = 360;

// A lighter quality level makes fewer particles, but a burst still shows.
int BurstAtQuality(int burst) {
    if (burst <= 0) {
        return 0;
    }
    const float share = QualitySettings::ParticleShare();
    // A burst of 10 at a share of 0.25 rounds to 3; a burst of 1 would round to 0 and is raised to
    // 1.
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(burst) * share)));
}

} // namespace

void ParticleSystem::Awake() {
    // Zero would be stuck, as xorshift turns it into zero again.
    random_ = randomSeed != 0 ? randomSeed : 1;
    if (playOnAwake) {
        Play();
    }
}

void ParticleSystem::Play() {
    playing_ = true;
    burstPending_ = true; // the burst size is read when it comes, at the next step
    elapsed_ = 0;
}

float ParticleSystem::Random01() {
    // xorshift32: cheap, seeded, the same sequence on every machine.
    random_ ^= random_ << 13;
    random_ ^= random_ >> 17;
    random_ ^= random_ << 5;
    // The top 24 bits fit a float exactly, so the result can be 0 but never reaches 1.
    return static_cast<float>(random_ >> 8) / static_cast<float>(1 << 24);
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0) {
        return;
    }
    const ParticleLook& look = LookOf(style);
    for (int i = 0; i < live_;) {
        Particle& p = pool_[static_cast<size_t>(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and `i` stays put so that the moved one is
            // updated too. The pool's order is not kept.
            p = pool_[static_cast<size_t>(--live_)];
            continue;
        }
        p.velocity =
            (p.velocity + look.gravity * seconds) * std::max(0.0f, 1 - look.drag * seconds);
        p.position = p.position + p.velocity * seconds;
        p.spin += kSpinSpeed * seconds;
        ++i;
    }
    if (!playing_ || !emission_.enabled) {
        // A burst still pending stays so until emission is switched on, and the emission clock
        // waits as well.
        return;
    }
    if (burstPending_) {
        burstPending_ = false;
        Emit(BurstAtQuality(burst));
    }
    const bool emitting = loop || elapsed_ < duration;
    elapsed_ += seconds;
    if (emitting && rate > 0) {
        // At 30 a second, full share and steps of 1/60 s, each step owes 0.5, so a particle
        // appears every second step.
        owed_ += rate * QualitySettings::ParticleShare() * seconds;
        const int whole = static_cast<int>(owed_);
        owed_ -= static_cast<float>(whole);
        Emit(whole);
    }
    if (!loop && elapsed_ >= duration && live_ == 0) {
        playing_ = false;
    }
}

// Unseen particles would only cost time. The system keeps its clock and its bursts; with no
// particles left to outlive its emission, a burst-once system stops playing when that ends.
void ParticleSystem::Emit(int count) {
    if (!engine().drawsFrames) {
        return;
    }
    for (int i = 0; i < count && live_ < kPoolSize; ++i) {
        Spawn();
    }
}

void ParticleSystem::Spawn() {
    const ParticleLook& look = LookOf(style);
    const SceneObject& object = gameObject();
    const float angle = object.Rotation() + (Random01() * 2 - 1) * look.spread;
    const Vec2 direction = Rotate(look.direction, angle);
    // Emit has checked that there is room, which this index relies on.
    Particle& p = pool_[static_cast<size_t>(live_++)];
    p.position = object.Position().xy();
    p.velocity = direction * (speed * (1 - kSpeedJitter + 2 * kSpeedJitter * Random01()));
    p.age = 0;
    // Lifetimes only get shorter, from 0.7 to 1 times the set value, while speed and size vary
    // both ways.
    p.lifetime = lifetime * (1 - kLifeJitter + kLifeJitter * Random01());
    p.size = size * (1 - kSizeJitter + 2 * kSizeJitter * Random01());
    p.spin = Random01() * 90;
    p.color =
        look.manyColours ? Tinted(SplashColour(static_cast<int>(Random01() * 4)), color) : color;
}

} // namespace engine
