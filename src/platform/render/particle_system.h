#pragma once

// A particle emitter: dust from the wheels, exhaust smoke, fire, boost flames, coin and fruit
// bursts, explosions. Playing and emitting are separate switches, as the car needs: a playing
// system with emission off lets its live particles fade without making new ones.

#include "platform/core/component.h"
#include "platform/render/color.h"

namespace engine {

enum class ParticleStyle { Dust, Smoke, Fire, Flames, CoinBurst, FruitBurst, Explosion };

class ParticleSystem : public Component {
public:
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
    bool playOnAwake = true;
    int sortingOrder = 0;

    Emission& emission() { return emission_; }
    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

protected:
    void Awake() override { playing_ = playOnAwake; }

private:
    Emission emission_;
    bool playing_ = false;
};

} // namespace engine
