/*
 * Runs particle systems in a headless engine and checks how many particles live as frames pass,
 * under high rates, bursts, stopping, replaying and a game time that stands still. An emitter
 * brings its own engine, so two of them share neither time nor particles. The starting settings
 * are written before the first frame, and counts and positions are read between frames.
 */
#include "platform/render/particle_system.h"

#include "support/headless.h"

#include <gtest/gtest.h>

namespace {

using engine::ParticleStyle;
using engine::ParticleSystem;

struct Emitter {
    testing_support::HeadlessEngine h;
    // Points to a component that belongs to the scene of `h`, so it is valid no longer than the
    // engine and its object are.
    ParticleSystem* system = nullptr;

    explicit Emitter(ParticleStyle style, float rate = 50, int burst = 0) {
        engine::SceneObject& o = h.engine.activeScene().CreateObject("Emitter");
        system = &o.AddComponent<ParticleSystem>();
        system->style = style;
        system->rate = rate;
        system->burst = burst;
    }
};

TEST(ParticleSystem, EveryStyleStaysInsideItsPool) {
    for (ParticleStyle style :
         {ParticleStyle::Dust, ParticleStyle::Smoke, ParticleStyle::Fire, ParticleStyle::Flames,
          ParticleStyle::Sparkles, ParticleStyle::Splash, ParticleStyle::Explosion}) {
        SCOPED_TRACE(static_cast<int>(style));
        // At 100000 a second, one frame of 1/60 second asks for about 1667 particles on top of the
        // burst of 5000, and the lifetime set below far outlasts the half second run, so demand
        // stays above the pool.
        Emitter e(style, 100000, 5000);
        e.system->lifetime = 10;
        e.h.Frames(30);
        EXPECT_EQ(e.system->particleCount(), ParticleSystem::kPoolSize);
    }
}

TEST(ParticleSystem, EmissionOffLetsTheLiveParticlesFadeAndStopKeepsThemToo) {
    Emitter e(ParticleStyle::Dust, 60);
    e.h.Frames(20);
    const int live = e.system->particleCount();
    EXPECT_GT(live, 0);
    e.system->emission().enabled = false;
    e.h.Frames(1);
    EXPECT_LE(e.system->particleCount(), live);
    e.h.RunRealSeconds(e.system->lifetime * 1.5f);
    EXPECT_EQ(e.system->particleCount(), 0);
    // Switching emission off is not stopping: the system still plays with no particles left, and
    // switching it on again brings new ones without Play().
    EXPECT_TRUE(e.system->isPlaying());
    e.system->emission().enabled = true;
    e.h.Frames(10);
    e.system->Stop();
    // The count is taken after Stop(), so a value above 0 shows that stopping does not clear the
    // live particles.
    const int beforeStop = e.system->particleCount();
    e.h.Frames(1);
    EXPECT_GT(beforeStop, 0);
    EXPECT_LE(e.system->particleCount(), beforeStop);
    EXPECT_FALSE(e.system->isPlaying());
}

TEST(ParticleSystem, ABurstComesOncePerPlayAndTheSameSeedGivesTheSameParticles) {
    Emitter a(ParticleStyle::Sparkles, 0, 12), b(ParticleStyle::Sparkles, 0, 12);
    for (Emitter* e : {&a, &b}) {
        e->system->loop = false;
        e->h.Frames(1);
        EXPECT_EQ(e->system->particleCount(), 12);
        // The extra frames let the particles move, so the comparison below covers their motion as
        // well as where they were born.
        e->h.Frames(5);
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(a.system->ParticleAt(i).position, b.system->ParticleAt(i).position);
    }
    // Without looping, the system ends by itself once its burst has died out, and Play() then
    // grants a new burst.
    a.h.RunRealSeconds(2);
    EXPECT_EQ(a.system->particleCount(), 0);
    EXPECT_FALSE(a.system->isPlaying());
    a.system->Play();
    a.h.Frames(1);
    EXPECT_EQ(a.system->particleCount(), 12);
}

TEST(ParticleSystem, StoppedGameTimeFreezesTheParticles) {
    Emitter e(ParticleStyle::Smoke, 30);
    e.h.Frames(10);
    const int live = e.system->particleCount();
    const engine::Vec2 first = e.system->ParticleAt(0).position;
    e.h.engine.time().timeScale = 0;
    // Frames go on running, but game time adds nothing to them, so nothing is emitted, moved or
    // aged.
    e.h.Frames(30);
    EXPECT_EQ(e.system->particleCount(), live);
    EXPECT_EQ(e.system->ParticleAt(0).position, first);
}

} // namespace
