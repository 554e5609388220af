/*
 * Describes short particle effects as templates that other item code can spawn. Each template
 * stores its look as a small value and applies it to the root object it is given when it is built.
 * One shared routine sets up the particles and the timed removal, and the explosion adds a sound
 * on the same object.
 */
#include "scenes/items/effect_templates.h"

#include "scenes/items/item_names.h"
#include "track/destorye_object.h"
#include "vehicle/car_orders.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/render/particle_system.h"

namespace scenes::items {
namespace {

constexpr int kEffectOrder = car_orders::kOverAll;
// This has to outlast the particles, and the explosion's sound as well, since that sits on the
// object being removed.
constexpr float kLingerSeconds = 2;

struct Burst {
    engine::ParticleStyle style;
    engine::Color color;
    int count;
    float speed;
    float size;
};

// With a rate of 0 and no looping, the particles come from the single burst alone: a count of 14
// gives 14 particles and no trickle afterwards.
void BuildBurst(engine::SceneObject& root, const Burst& burst) {
    auto& particles = root.AddComponent<engine::ParticleSystem>();
    particles.style = burst.style;
    particles.color = burst.color;
    particles.burst = burst.count;
    particles.rate = 0;
    particles.loop = false;
    particles.duration = 0;
    particles.speed = burst.speed;
    particles.size = burst.size;
    particles.sortingOrder = kEffectOrder;
    root.AddComponent<Destorye_Object>().DestoryeTime = kLingerSeconds;
}

// The lambda keeps its own copy of the burst, because it runs after this call has ended and a
// reference to the parameter would then dangle.
engine::Template BurstTemplate(const char* name, Burst burst) {
    return {name, [burst](engine::SceneObject& root) { BuildBurst(root, burst); }};
}

} // namespace

engine::Template CoinBurstTemplate() {
    return BurstTemplate(kCoinBurst,
                         {engine::ParticleStyle::Sparkles, {255, 210, 60, 255}, 14, 4, 0.25f});
}

engine::Template FruitBurstTemplate() {
    return BurstTemplate(kFruitBurst,
                         {engine::ParticleStyle::Splash, {230, 60, 60, 255}, 18, 3.5f, 0.22f});
}

engine::Template CrateBurstTemplate() {
    return BurstTemplate(kCrateBurst,
                         {engine::ParticleStyle::Explosion, {196, 140, 80, 255}, 24, 5, 0.3f});
}

// The explosion carries its own bang, since the prop that made it is gone.
engine::Template ExplosionTemplate() {
    const Burst burst{engine::ParticleStyle::Explosion, {255, 150, 40, 255}, 40, 6, 0.45f};
    return {kExplosion, [burst](engine::SceneObject& root) {
                BuildBurst(root, burst);
                auto& bang = root.AddComponent<engine::AudioSource>();
                bang.clip =
                    root.engine().resources().LoadShared<engine::AudioClip>(sound::kExplosion);
                bang.playOnAwake = true;
            }};
}

} // namespace scenes::items
