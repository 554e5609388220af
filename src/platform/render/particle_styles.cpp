/*
 * Holds the fixed look of each particle style and computes a particle's colour from it. LookOf
 * picks the table row that drives both motion and colour. ParticleColor then runs from the row's
 * start colour to its end colour over the particle's life and applies the particle's own tint.
 */
#include "platform/render/particle_styles.h"

#include <array>

namespace engine {
namespace {

// The rows must stay in the order of ParticleStyle, because LookOf uses the enum's value as the
// index. A new style needs a row at the matching place.
constexpr std::array<ParticleLook, 7> kLooks = {{
    // Dust: kicked up and back, drifting down.
    {{-0.6f, 0.8f},
     35,
     {0, -2.5f},
     1.5f,
     2.2f,
     {255, 255, 255, 200},
     {255, 255, 255, 0},
     ParticleShape::Round,
     false},
    // Smoke: rises, spreads, grows.
    {{0, 1},
     20,
     {0, 0.6f},
     1.0f,
     3.0f,
     {120, 120, 125, 170},
     {200, 200, 205, 0},
     ParticleShape::Round,
     false},
    // Fire: licks upwards, yellow to red.
    {{0, 1},
     15,
     {0, 1.5f},
     2.0f,
     0.3f,
     {255, 230, 90, 255},
     {220, 40, 10, 0},
     ParticleShape::Round,
     false},
    // Flames: a jet backwards, white-hot to orange.
    {{-1, 0},
     8,
     {0, 0},
     3.0f,
     0.2f,
     {255, 250, 200, 255},
     {255, 90, 0, 0},
     ParticleShape::Round,
     false},
    // Sparkles: golden, falling.
    {{0, 1},
     70,
     {0, -9},
     0.5f,
     0.4f,
     {255, 222, 70, 255},
     {255, 160, 0, 0},
     ParticleShape::Sparkle,
     false},
    // Splash: drops of many colours.
    {{0, 1},
     80,
     {0, -9},
     0.5f,
     0.5f,
     {255, 255, 255, 255},
     {255, 255, 255, 0},
     ParticleShape::Round,
     true},
    // Explosion: every way, fire to soot.
    {{0, 1},
     180,
     {0, 1},
     2.5f,
     2.5f,
     {255, 200, 60, 255},
     {60, 50, 45, 0},
     ParticleShape::Round,
     false},
}};

// Spawn draws an index from 0 to 3 for these, so a longer list also needs a larger factor there.
constexpr std::array<Color, 4> kSplashColours = {
    {{230, 40, 50, 255}, {250, 160, 20, 255}, {120, 200, 40, 255}, {150, 60, 200, 255}}};

// `t` must lie within 0 to 1 for the result to fit a byte. The fraction is dropped: 255 to 0 at
// one half gives 127.
uint8_t Mix(uint8_t a, uint8_t b, float t) {
    return static_cast<uint8_t>(static_cast<float>(a) + (static_cast<float>(b) - a) * t);
}

} // namespace

const ParticleLook& LookOf(ParticleStyle style) {
    return kLooks[static_cast<size_t>(style)];
}

Color SplashColour(int index) {
    // The index wraps round, so 5 gives the second colour.
    return kSplashColours[static_cast<size_t>(index) % kSplashColours.size()];
}

Color ParticleColor(const ParticleLook& look, const Particle& particle) {
    // Simulate removes particles once their age reaches their lifetime, which keeps this below 1
    // for live ones. A lifetime of zero shows the end colour instead of dividing by zero.
    const float t = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
    const Color ramp{Mix(look.start.r, look.end.r, t), Mix(look.start.g, look.end.g, t),
                     Mix(look.start.b, look.end.b, t), Mix(look.start.a, look.end.a, t)};
    return Tinted(ramp, particle.color);
}

} // namespace engine
