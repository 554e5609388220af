/*
 * Builds the start light with its lamps, pole, fires, sounds and "Go" sign, and wires them into
 * one StartSound_Controller. Nothing here runs the countdown: the lamp pictures, tick sources and
 * emitters are made ahead and handed over in the order of the steps. The emitters do not play on
 * awake and the sign starts at zero scale with its animation disabled, so at first only the dark
 * light on its pole shows.
 */
#include "scenes/race/countdown.h"

#include "race/start_sound_controller.h"
#include "scenes/art/shapes.h"
#include "scenes/race/race_parts.h"
#include "vehicle/car_orders.h"

#include "platform/render/animation.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

namespace scenes {
namespace {

using engine::SceneObject;

constexpr engine::Vec3 kLightAt{13, 3.5f, 0}; // ahead of the start, under the captions
constexpr int kLightOrder = car_orders::kOverAll;
constexpr engine::Color kLightOff{60, 60, 60, 255};
constexpr engine::Color kRed{230, 50, 40, 255};
constexpr engine::Color kAmber{255, 170, 30, 255};
constexpr engine::Color kGreen{60, 220, 80, 255};
constexpr engine::Color kFire{255, 120, 30, 255};
constexpr engine::Color kPoleColor{70, 74, 82, 255};
// Half the height of the housing drawn in Light. The pole starts at this depth, so the two have to
// change together.
constexpr float kHousingHalfHeight = 1.7f;
// Long enough to reach into the ground wherever it lies under the light; drawn behind the
// ground, so the ground hides its foot, and behind the cars.
constexpr float kPoleLength = 12;
constexpr float kPoleWidth = 0.28f;
constexpr int kPoleOrder = -11;

// Three lamps in a housing; `lit` of them shine in `color`.
std::shared_ptr<const engine::Sprite> Light(int lit, engine::Color color) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->shapes.push_back(art::Rect({0, 0}, {1.2f, 3.4f}, {25, 25, 30, 255}));
    for (int lamp = 0; lamp < 3; ++lamp) {
        // From top to bottom at 1.05, 0 and -1.05. With two lit, lamps 0 and 1 take the colour and
        // the lowest stays kLightOff.
        sprite->shapes.push_back(art::Circle({0, 1.05f - 1.05f * static_cast<float>(lamp)}, 0.42f,
                                             lamp < lit ? color : kLightOff));
    }
    return sprite;
}

// A child of its own because the pole needs another sorting order than the light, whose renderer
// is on the parent.
void Pole(SceneObject& light) {
    SceneObject& pole = light.AddChild("Pole");
    auto sprite = std::make_shared<engine::Sprite>();
    // Placed by its centre, -1.7 - 6 = -7.7, so the pole runs from the housing's lower edge at
    // -1.7 down to -13.7.
    sprite->shapes.push_back(art::Rect({0, -kHousingHalfHeight - kPoleLength / 2},
                                       {kPoleWidth, kPoleLength}, kPoleColor));
    auto& renderer = pole.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = kPoleOrder;
}

engine::ParticleSystem& Emitter(SceneObject& parent, std::string name, engine::Vec2 at,
                                engine::ParticleStyle style) {
    SceneObject& o = parent.AddChild(std::move(name));
    o.localPosition = {at.x, at.y, 0};
    auto& particles = o.AddComponent<engine::ParticleSystem>();
    particles.style = style;
    particles.color = kFire;
    // Silent until something plays it; otherwise the fires would burn before the start.
    particles.playOnAwake = false;
    particles.sortingOrder = kLightOrder;
    return particles;
}

// A fire emitter with a second one on its first child, as the countdown expects.
engine::ParticleSystem& Fire(SceneObject& parent, std::string name, engine::Vec2 at) {
    // The name goes in as a copy, since the next line still builds the child's name from it.
    engine::ParticleSystem& fire = Emitter(parent, name, at, engine::ParticleStyle::Fire);
    // The fire's object is new and has no children yet, which makes this one its first.
    Emitter(fire.gameObject(), name.append(" Sparks"), {}, engine::ParticleStyle::Flames);
    return fire;
}

// Swells from nothing to 1.4 times the size in 0.3 s and is back at nothing by 1.2 s, so the sign
// vanishes without being switched off. Only the scale is animated, and the sign keeps its place.
std::shared_ptr<const engine::AnimationClip> GoClip() {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = "Go";
    clip->loop = false;
    clip->channels = engine::kAnimateScale;
    clip->keys = {
        {0, {}, 0, {0, 0}, {}}, {0.3f, {}, 0, {1.4f, 1.4f}, {}}, {1.2f, {}, 0, {0, 0}, {}}};
    return clip;
}

void Sounds(SceneObject& o, StartSound_Controller& countdown, const engine::Resources& resources) {
    for (int step = 0; step < StartSound_Controller::kCountdownSteps; ++step) {
        // One source for each step, though all share a clip, so startSound can be indexed by step.
        auto& tick = o.AddChild("Tick").AddComponent<engine::AudioSource>();
        tick.clip = ClipNamed(resources, "CountdownTick");
        countdown.startSound.emplace_back(tick);
    }
    auto& go = o.AddChild("Go Sound").AddComponent<engine::AudioSource>();
    go.clip = ClipNamed(resources, "CountdownGo");
    countdown.beepSoundEnd = go;
}

} // namespace

void BuildCountdown(engine::Scene& scene, const engine::Resources& resources) {
    SceneObject& o = scene.CreateObject(kCountdownName);
    o.localPosition = kLightAt;
    auto& countdown = o.AddComponent<StartSound_Controller>();
    auto& light = o.AddComponent<engine::SpriteRenderer>();
    light.sortingOrder = kLightOrder;
    // One picture per step: one red lamp, two red, three amber, three green.
    countdown.Siron_sprite = {Light(1, kRed), Light(2, kRed), Light(3, kAmber), Light(3, kGreen)};
    // With no lamp lit the colour passed here has no effect.
    light.sprite = Light(0, kRed);
    countdown.Siron = light;
    Pole(o);
    countdown.fireParticle = Fire(o, "Fire Left", {-1.2f, -1.8f});
    countdown.fireParticle1 = Fire(o, "Fire Right", {1.2f, -1.8f});
    countdown.Flame = Emitter(o, "Flame Left", {-1.2f, -1.8f}, engine::ParticleStyle::Flames);
    countdown.Flame1 = Emitter(o, "Flame Right", {1.2f, -1.8f}, engine::ParticleStyle::Flames);
    SceneObject& sign = o.AddChild("Go");
    sign.localPosition = {0, 2.6f, 0};
    // Unseen until the clip scales it up.
    sign.localScale = {0, 0};
    auto& signSprite = sign.AddComponent<engine::SpriteRenderer>();
    signSprite.sprite = Light(3, kGreen);
    signSprite.sortingOrder = kLightOrder;
    auto& go = sign.AddComponent<engine::Animation>();
    go.clips = {GoClip()};
    // Keeps the clip from running as the scene opens.
    go.SetEnabled(false);
    countdown.Go = go;
    Sounds(o, countdown, resources);
}

} // namespace scenes
