#pragma once

// A particle emitter: dust, smoke, fire, flames, sparkles, splashes, explosions. Playing and
// emitting are separate switches, as a trail needs: a playing system with emission off lets
// its live particles fade without making new ones.
// Particles live in a fixed pool in world space and follow a seeded random sequence, so a run
// is the same every time and a steady emitter allocates nothing.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/drawable.h"

#include <array>
#include <cstdint>

namespace engine {

enum class ParticleStyle { Dust, Smoke, Fire, Flames, Sparkles, Splash, Explosion };

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.3f;
    float spin = 0; // degrees, for square sparkles
    Color color{};
};

class ParticleSystem : public Drawable {
public:
    static constexpr int kPoolSize = 256;

    ParticleSystem() : Drawable(DrawKind::Particles) {}

    struct Emission {
        bool enabled = true;
    };

    ParticleStyle style = ParticleStyle::Dust;
    Color color{};
    float rate = 30; // particles per second while emitting
    int burst = 0;   // particles made at once when played
    float lifetime = 0.8f;
    float speed = 2;
    float size = 0.3f;
    bool loop = true;
    float duration = 1; // seconds of emission when not looping
    bool playOnAwake = true;
    uint32_t randomSeed = 12345;

    Emission& emission() { return emission_; }
    void Play();
    void Stop() { playing_ = false; }
    void Clear() { live_ = 0; }
    bool isPlaying() const { return playing_; }

    int particleCount() const { return live_; }
    const Particle& ParticleAt(int index) const { return pool_[static_cast<size_t>(index)]; }
    // Advances the particles by `seconds` of game time (Update calls it with the frame's).
    void Simulate(float seconds);

protected:
    void Awake() override;
    void Update() override { Simulate(time().deltaTime); }

private:
    void Emit(int count);
    void Spawn();
    float Random01();

    Emission emission_;
    bool playing_ = false;
    bool burstPending_ = false;
    float elapsed_ = 0;
    float owed_ = 0; // fraction of a particle carried to the next frame
    uint32_t random_ = 1;
    int live_ = 0;
    std::array<Particle, kPoolSize> pool_{};
};

} // namespace engine
