/*
 * Assembles the hazards from colliders, drawings, sounds and particle effects, and hands those
 * parts to the track controllers that drive them later. Parts meant for a later moment are built
 * up front and kept inactive or not playing, so a controller has only to switch them on. The pad,
 * wreck and drum are triggers a car passes through, while the crate is a solid body with mass. The
 * templates at the end wrap these builders for spawning.
 */
#include "scenes/items/hazard_templates.h"

#include "scenes/items/effect_templates.h"
#include "scenes/items/item_names.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/item_sprites.h"
#include "track/booster_controller.h"
#include "track/box_collissio.h"
#include "track/box_collission.h"
#include "track/car_smash_controller.h"
#include "track/drum_blast_controller.h"
#include "vehicle/car_orders.h"

#include "platform/physics/rigidbody2d.h"
#include "platform/render/particle_system.h"

namespace scenes::items {
namespace {

using engine::ParticleStyle;
using engine::SceneObject;

constexpr float kPadLift = 0.15f; // the strip's centre above the ground
constexpr float kCrateMass = 1.5f;
constexpr int kEffectOrder = car_orders::kOverCars + 1; // its smoke under, its flash over
constexpr float kFlashSize = 1.6f;
constexpr float kFlashSeconds = 0.15f;

// Every effect gets a child object of its own, so it can be switched, moved or layered apart from
// its siblings. The caller adjusts whatever differs from these shared settings.
engine::ParticleSystem& Effect(SceneObject& parent, std::string name, ParticleStyle style,
                               engine::Color color, bool playOnAwake) {
    auto& particles = parent.AddChild(std::move(name)).AddComponent<engine::ParticleSystem>();
    particles.style = style;
    particles.color = color;
    particles.playOnAwake = playOnAwake;
    particles.sortingOrder = kEffectOrder;
    return particles;
}

} // namespace

// The visible part must be the first child: the pad hides it when the boost begins.
void BuildBoostPad(SceneObject& root, const BoostValues& values) {
    // The root is the centre of a box 1.2 high, so the ground lies at -0.6. Adding the lift of
    // 0.15 puts the strip's centre at -0.45.
    DrawingChild(root, "Pad", BoostPadSprite(), {0, kPadLift - kPadSize.y / 2});
    BoxTrigger(root, kPadSize);
    Sound(root, sound::kBoost);
    auto& pad = root.AddComponent<Booster_Controller>();
    pad.motorPower = values.motorPower;
    pad.MaxSpeed = values.MaxSpeed;
    pad.speed = values.speed;
    pad.motorPowerDown = values.motorPowerDown;
    pad.MaxSpeedDown = values.MaxSpeedDown;
    pad.speedDown = values.speedDown;
    for (auto [name, style] : {std::pair{"Flames", ParticleStyle::Flames},
                               std::pair{"Sparkles", ParticleStyle::Sparkles}}) {
        SceneObject& effect = Effect(root, name, style, {90, 190, 255, 255}, true).gameObject();
        // The effect is set to play on awake but its object is switched off, so it waits until the
        // pad activates it.
        effect.SetActive(false);
        pad.BoostParticle.push_back(effect);
    }
}

void BuildCrate(SceneObject& root, bool vibrates) {
    root.AddComponent<engine::Rigidbody2D>().SetMass(kCrateMass);
    auto& box = root.AddComponent<engine::BoxCollider2D>();
    box.size = kCrateSize;
    auto& renderer = Draw(root, CrateSprite());
    // The two components are different types, so both branches are cast to their common base Crate
    // to give the conditional one type. The wiring below is then shared, and vibrates decides
    // nothing but which behaviour is attached.
    Crate& crate = vibrates ? static_cast<Crate&>(root.AddComponent<BoxCollission>())
                            : static_cast<Crate&>(root.AddComponent<BoxCollissio>());
    crate.explossionParticles = CrateBurstTemplate();
    crate.ScratchSprite = CrackedCrateSprite();
    // The crack and the blast have separate child objects, so each has its own audio source and
    // clip.
    crate.Crack = Sound(root.AddChild("Crack"), sound::kCrack);
    crate.BoxBlast = Sound(root.AddChild("Blast"), sound::kBurst);
    crate.spriteRenderer = renderer;
    crate.boxCollider = box;
}

void BuildWreck(SceneObject& root) {
    BoxTrigger(root, kWreckSize);
    auto& wreck = root.AddComponent<CarSmash_Controller>();
    // The order in Car matters: the intact drawing is entry 0 and the smashed one entry 1, which
    // starts hidden so that the two do not overlap.
    wreck.Car.push_back(DrawingChild(root, "Intact", WreckSprite(false)));
    SceneObject& smashed = DrawingChild(root, "Smashed", WreckSprite(true));
    smashed.SetActive(false);
    wreck.Car.push_back(smashed);
    // Unlike the pad's effects, the smoke's object stays active and merely does not play by
    // itself, so it has to be started explicitly.
    wreck.Smoke = Effect(root, "Smoke", ParticleStyle::Smoke, {110, 110, 110, 200}, false);
    wreck.Smoke->loop = false;
    wreck.CrackSound = Sound(root.AddChild("Crunch"), sound::kCrash);
    // A warning sign before the wreck, taken away once the wreck has been driven through.
    wreck.CarFinish = DrawingChild(root, "Warning", WarningSprite(), {-2.4f, 0.8f});
}

void BuildDrum(SceneObject& root) {
    BoxTrigger(root, kDrumSize);
    Sound(root, sound::kExplosion);
    auto& drum = root.AddComponent<DrumBlast_Controller>();
    drum.drum = DrawingChild(root, "Drum", DrumSprite());
    // The flames, blast, flash and smoke share this parent. Activating it sets them all off
    // together, since each plays on awake.
    SceneObject& fire = root.AddChild("Fire");
    auto& flames = Effect(fire, "Flames", ParticleStyle::Fire, {255, 140, 30, 255}, true);
    flames.rate = 45;
    flames.size = 0.6f;
    auto& blast = Effect(fire, "Blast", ParticleStyle::Explosion, {255, 190, 60, 255}, true);
    blast.loop = false;
    blast.burst = 40;
    blast.speed = 7;
    blast.size = 0.5f;
    // One wide white-hot disc that swells and is gone before the fireball.
    auto& flash = Effect(fire, "Flash", ParticleStyle::Explosion, {255, 255, 230, 255}, true);
    // One particle, no further emission and no speed: the disc stays where it appears and lasts
    // 0.15 seconds.
    flash.loop = false;
    flash.rate = 0;
    flash.burst = 1;
    flash.speed = 0;
    flash.size = kFlashSize;
    flash.lifetime = kFlashSeconds;
    // With the smoke one below and the flash one above the common order, the layers from back to
    // front are smoke, then flames and blast, then flash.
    flash.sortingOrder = kEffectOrder + 1;
    auto& smoke = Effect(fire, "Smoke", ParticleStyle::Smoke, {90, 85, 80, 220}, true);
    smoke.rate = 14;
    smoke.size = 0.7f;
    smoke.lifetime = 1.6f;
    smoke.sortingOrder = kEffectOrder - 1;
    fire.SetActive(false);
    drum.fire = fire;
}

engine::Template BoostPadTemplate() {
    // The empty braces take the defaults of BoostValues; a pad with other values can be made by
    // calling BuildBoostPad directly.
    return {kBoostPad, [](SceneObject& root) { BuildBoostPad(root, {}); }};
}

engine::Template CrateTemplate() {
    return {kCrate, [](SceneObject& root) { BuildCrate(root, true); }};
}

engine::Template QuietCrateTemplate() {
    return {kQuietCrate, [](SceneObject& root) { BuildCrate(root, false); }};
}

engine::Template WreckTemplate() {
    return {kWreck, BuildWreck};
}

engine::Template DrumTemplate() {
    return {kDrum, BuildDrum};
}

} // namespace scenes::items
