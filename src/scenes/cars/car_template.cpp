/*
 * Builds a drivable car as a tree of scene objects from one row of the car table. A template pairs
 * the row's name with a callback that runs Build on a root it is given. Build makes the body and
 * its attachments first, then the wheels beside it, then the joints that tie them together, and
 * wires the controller once the parts it refers to exist. The body stays at the root's origin, so
 * the table's positions serve equally for children of the body and of the root.
 */
#include "scenes/cars/car_template.h"

#include "race/setting_ai_car.h"
#include "scenes/art/sounds.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_sprites.h"
#include "scenes/cars/upgrade_values.h"
#include "scenes/terrain/ground_layer.h"
#include "upgrades/drive_assist.h"
#include "upgrades/upgrade_loader.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_orders.h"
#include "vehicle/car_tags.h"
#include "vehicle/euler_get.h"

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene_object.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/wheel_joint2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;

// Built in the player's band; the race start moves an opponent's drawings down to its own.
constexpr int kBeamOrder = car_orders::kPlayer + car_orders::kBeam;
constexpr int kDriverOrder = car_orders::kPlayer + car_orders::kDriver;
constexpr int kBodyOrder = car_orders::kPlayer + car_orders::kBody;
constexpr int kWheelOrder = car_orders::kPlayer + car_orders::kWheel;
constexpr int kEffectOrder = car_orders::kPlayer + car_orders::kEffect;
constexpr float kTyreFriction = 2;
constexpr float kHullFriction = 0.4f;
constexpr engine::JointTranslationLimits2D kSuspensionTravel{-0.3f, 0.25f};
constexpr float kPickupMargin = 0.2f;
constexpr engine::Color kDust{170, 140, 100, 200};
constexpr engine::Color kSmoke{120, 120, 120, 160};
constexpr engine::Color kFlames{255, 150, 40, 255};

// Every object of the car below the root is made here, directly or through Drawing and Emitter, so
// none can miss the layer that hides it from ground probes. The root's own layer is set in Build.
SceneObject& Part(SceneObject& parent, std::string name, Vec2 at = {}) {
    SceneObject& part = parent.AddChild(std::move(name));
    part.layer = engine::Physics2D::kIgnoreRaycastLayer;
    part.localPosition = {at.x, at.y, 0};
    return part;
}

SceneObject& Drawing(SceneObject& parent, std::string name, Vec2 at,
                     std::shared_ptr<const engine::Sprite> sprite, int order) {
    SceneObject& part = Part(parent, std::move(name), at);
    auto& renderer = part.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return part;
}

SceneObject& Emitter(SceneObject& parent, std::string name, Vec2 at, engine::ParticleStyle style,
                     engine::Color color) {
    SceneObject& part = Part(parent, std::move(name), at);
    auto& particles = part.AddComponent<engine::ParticleSystem>();
    particles.style = style;
    particles.color = color;
    particles.sortingOrder = kEffectOrder;
    return part;
}

struct Extent {
    float left, right, bottom, top;
};

Extent Bounds(const CarModel& car) {
    Extent e{0, 0, 0, 0};
    for (const auto* outline : {&car.hull, &car.cabin}) {
        for (Vec2 p : *outline) {
            e = {std::min(e.left, p.x), std::max(e.right, p.x), std::min(e.bottom, p.y),
                 std::max(e.top, p.y)};
        }
    }
    e.bottom = std::min(e.bottom, car.rearWheel.y - car.wheelRadius);
    return e;
}

// The hull is a child without a listed role, so it keeps the ignore-ray-cast layer whatever
// the race start does to the listed parts.
void AddHull(SceneObject& body, const CarModel& car) {
    SceneObject& hull = Part(body, "Hull");
    // Hull and cabin stay two colliders because each outline is convex on its own, while the two
    // joined need not be.
    for (const auto* outline : {&car.hull, &car.cabin}) {
        auto& collider = hull.AddComponent<engine::PolygonCollider2D>();
        collider.points = *outline;
        collider.friction = kHullFriction;
        collider.excludeLayers = kPickupMask;
    }
}

// The wheel hangs from the root, not the body, because it has a rigidbody of its own and follows
// the body through the joint. The rigidbody is returned for that joint; the drawing comes back
// through `sprite`, since the list of parts takes the drawing and not the solid wheel.
engine::Rigidbody2D& AddWheel(SceneObject& root, const std::string& name, Vec2 at,
                              const CarModel& car, SceneObject*& sprite) {
    SceneObject& wheel = Part(root, name, at);
    auto& rigidbody = wheel.AddComponent<engine::Rigidbody2D>();
    rigidbody.SetMass(car.wheelMass);
    auto& tyre = wheel.AddComponent<engine::CircleCollider2D>();
    tyre.radius = car.wheelRadius;
    tyre.friction = kTyreFriction;
    tyre.excludeLayers = kPickupMask;
    sprite = &Drawing(wheel, name + "Sprite", {}, WheelSprite(car), kWheelOrder);
    return rigidbody;
}

engine::WheelJoint2D& Join(SceneObject& body, engine::Rigidbody2D& wheel, Vec2 at,
                           const CarModel& car) {
    auto& joint = body.AddComponent<engine::WheelJoint2D>();
    // The anchor is in the body's space and must equal the place given to AddWheel, so that the
    // wheel starts exactly on its anchor.
    joint.connectedBody = wheel;
    joint.anchor = at;
    joint.suspension.frequency = car.suspensionFrequency;
    joint.suspension.dampingRatio = car.suspensionDamping;
    joint.useLimits = true;
    joint.limits = kSuspensionTravel;
    return joint;
}

void AddEngineSound(SceneObject& body) {
    auto& sound = body.AddComponent<engine::AudioSource>();
    sound.clip = body.engine().resources().LoadShared<engine::AudioClip>(art::kEngineClip);
    sound.loop = true;
    sound.playOnAwake = true;
}

// The car's number is its place in the car table, the number "SelectedCar" holds for it.
void AddUpgrades(SceneObject& root, const CarModel& car, CarController& controller) {
    const std::span<const CarModel> table = CarTable();
    // The row is found by its address, so `car` has to be the table's own element and not a copy:
    // the third row gives 2. A result outside the table falls back to 0.
    const auto index = &car - table.data();
    auto& loader = root.AddComponent<UpgradeLoader>();
    loader.carID = index >= 0 && index < static_cast<std::ptrdiff_t>(table.size())
                       ? static_cast<int32_t>(index)
                       : 0;
    loader.carController = controller;
    UpgradeValues values = CarUpgradeValues();
    loader.engineUpgrade = std::move(values.engine);
    loader.speedUpgrade = std::move(values.speed);
    loader.rotateUpgrade = std::move(values.rotate);
    loader.fuelUpgrade = std::move(values.fuel);
    root.AddComponent<DriveAssist>().carController = controller;
}

void Build(SceneObject& root, const CarModel& car, bool headlights) {
    const Extent extent = Bounds(car);
    const bool frontDriven = car.driven == DrivenWheel::Front;
    const Vec2 drivenAt = frontDriven ? car.frontWheel : car.rearWheel;

    // The body is added before anything else because it has to be the root's first child.
    SceneObject& body = Part(root, "Body");
    body.tag = car_tags::kPlayerBody;
    auto& rigidbody = body.AddComponent<engine::Rigidbody2D>();
    rigidbody.SetMass(car.bodyMass);
    auto& controller = body.AddComponent<CarController>();
    AddEngineSound(body);
    body.AddComponent<EulerGet>();
    AddHull(body, car);

    SceneObject& driver = Drawing(body, "Driver", DriverSeat(car), DriverSprite(car), kDriverOrder);
    if (headlights) {
        Drawing(body, "Headlight", {}, HeadlightSprite(car), kBeamOrder);
    }
    SceneObject& bodySprite = Drawing(body, "BodySprite", {}, CarBodySprite(car), kBodyOrder);
    SceneObject& trigger =
        Part(body, "CoinTrigger",
             {(extent.left + extent.right) * 0.5f, (extent.bottom + extent.top) * 0.5f});
    trigger.tag = car_tags::kPlayerPickup;
    auto& pickup = trigger.AddComponent<engine::BoxCollider2D>();
    pickup.isTrigger = true;
    pickup.excludeLayers = kGroundMask; // nothing on the ground answers a pickup
    // The margin is shared by both sides, so the box stands out 0.1 on each: a car from -1.5 to
    // 1.5 gets a trigger 3.2 wide.
    pickup.size = {extent.right - extent.left + kPickupMargin,
                   extent.top - extent.bottom + kPickupMargin};
    SceneObject& centerOfMass = Part(body, "CenterOfMass", car.centerOfMass);
    // The dust point is one radius behind and one below the driven axle, at the corner of the
    // square around the wheel. An axle at (-0.9, -0.3) with a radius of 0.35 gives (-1.25, -0.65).
    SceneObject& dustAt = Part(body, "ParticlePosition",
                               {drivenAt.x - car.wheelRadius, drivenAt.y - car.wheelRadius});
    SceneObject& smoke = Emitter(body, "Smoke", {extent.left, car.hull.front().y + 0.15f},
                                 engine::ParticleStyle::Smoke, kSmoke);
    SceneObject& booster =
        Emitter(body, "Booster", {extent.left - 0.2f, 0}, engine::ParticleStyle::Flames, kFlames);
    // The flames start switched off, and the controller still gets their particle system below.
    booster.SetActive(false);

    SceneObject* rearSprite = nullptr;
    SceneObject* frontSprite = nullptr;
    auto& rear = AddWheel(root, "BackWheel", car.rearWheel, car, rearSprite);
    auto& front = AddWheel(root, "FrontWheel", car.frontWheel, car, frontSprite);
    auto& rearJoint = Join(body, rear, car.rearWheel, car);
    auto& frontJoint = Join(body, front, car.frontWheel, car);
    // Both joints exist on every car, but only the driven one gets a motor. It starts at speed 0
    // with the row's torque.
    engine::WheelJoint2D& driven = frontDriven ? frontJoint : rearJoint;
    driven.SetUseMotor(true);
    driven.SetMotor({0, car.motorTorque});
    // The emitter is a child of the root, so it does not turn with the body; the marker on the
    // body does. Copying the marker's local position works because the body sits at the root's
    // origin. The controller receives both.
    SceneObject& dust = Emitter(root, "WheelParticle", dustAt.localPosition.xy(),
                                engine::ParticleStyle::Dust, kDust);

    controller.booster = booster.GetComponent<engine::ParticleSystem>();
    controller.centerOfMass = centerOfMass;
    controller.motorWheel = driven;
    controller.wheelParticle = dust.GetComponent<engine::ParticleSystem>();
    controller.particlePosition = dustAt;
    controller.smoke = smoke.GetComponent<engine::ParticleSystem>();
    controller.useSmoke = true;
    controller.isMobile = true;

    root.layer = engine::Physics2D::kIgnoreRaycastLayer;
    // The hull and the wheels are left out because they carry solid colliders and must keep their
    // layer; the wheels' drawings stand in for them. The body can be listed because its solid
    // shapes sit on the Hull child.
    root.AddComponent<Setting_AiCar>().Vehicle_Parts = {
        body,  driver,      bodySprite, trigger,      centerOfMass, dustAt,
        smoke, *rearSprite, booster,    *frontSprite, dust};
    AddUpgrades(root, car, controller);
}

} // namespace

engine::Template MakeCarTemplate(const CarModel& car, bool headlights) {
    // The callback keeps a reference to the row, so the row must outlive the template; the
    // headlight flag is copied.
    return {car.name, [&car, headlights](SceneObject& root) { Build(root, car, headlights); }};
}

void RegisterCarTemplates(engine::Resources& resources) {
    // The loop must bind by reference: a copied row would be gone by the time a template's
    // callback used it.
    for (const CarModel& car : CarTable()) {
        resources.AddTemplate(MakeCarTemplate(car));
    }
}

} // namespace scenes
