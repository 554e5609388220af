/*
 * Ties a component to a Box2D body that exists only while the component is enabled. Poses travel
 * both ways: a transform changed by game code is pushed into Box2D as a teleport before the step,
 * and the simulated pose is written to the object after it. The synced pose is what the object
 * held at the last exchange, and telling the two directions apart depends on it; the previous one
 * serves interpolation. Angles are degrees here and radians in Box2D.
 */
#include "platform/physics/rigidbody2d.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/physics_world.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kInertiaWithoutShapes = 0.1f; // per kilogram, for a body with no collider

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

b2BodyType ToB2(BodyType type) {
    switch (type) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

} // namespace

void Rigidbody2D::OnEnable() {
    world_ = PhysicsWorld::Of(engine());
    if (world_ == nullptr) {
        Log::Error("A body needs a physics world: \"" + gameObject().name + "\" has none");
        return;
    }
    b2BodyDef def;
    def.type = ToB2(bodyType);
    const Vec3 position = gameObject().Position();
    def.position = {position.x, position.y};
    def.angle = gameObject().Rotation() * kDegToRad;
    def.gravityScale = gravityScale;
    def.linearDamping = linearDamping;
    def.angularDamping = angularDamping;
    def.fixedRotation = fixedRotation;
    def.bullet = bullet;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Has to come before AddBody, which attaches waiting colliders to this Box2D body.
    body_ = world_->CreateBody(def);
    watch_ = {};
    // Both poses start out equal, so interpolation does not sweep in from an older place.
    syncedPosition_ = previousPosition_ = position.xy();
    syncedRotation_ = previousRotation_ = gameObject().Rotation();
    world_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_ != nullptr) {
        // Colliders let go of their fixtures first, as destroying the Box2D body frees them. After
        // the world has been torn down, `world_` is null and only the fields are reset.
        world_->RemoveBody(*this);
        if (body_ != nullptr) {
            world_->DestroyBody(body_);
        }
    }
    body_ = nullptr;
    world_ = nullptr;
    pendingForce_ = {};
    pendingTorque_ = 0;
}

// On a disabled body the value is only stored; AddBody applies it when the body is enabled.
void Rigidbody2D::SetMass(float kilograms) {
    mass_ = kilograms;
    ApplyMass();
}

Vec2 Rigidbody2D::centerOfMass() const {
    if (body_ != nullptr) {
        return ToVec(body_->GetLocalCenter());
    }
    return centerOfMassOverride_;
}

void Rigidbody2D::SetCenterOfMass(Vec2 local) {
    centerOfMassOverride_ = local;
    hasCenterOfMassOverride_ = true;
    ApplyMass();
}

// Box2D reports inertia about the body's origin; the parallel axis theorem moves it to the centre
// of mass. With mass 2, centre (3, 0) and 20 reported, the result is 20 - 18 = 2.
float Rigidbody2D::inertia() const {
    if (body_ == nullptr) {
        return 0;
    }
    const b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

// Box2D weighs the shapes by density; we want the body's own mass, spread as the shapes are,
// around the chosen centre.
void Rigidbody2D::ApplyMass() {
    if (body_ == nullptr || bodyType != BodyType::Dynamic) {
        return;
    }
    float area = 0;
    b2Vec2 centroid(0, 0);
    float inertiaAtOrigin = 0;
    for (b2Fixture* f = body_->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        // Triggers add no weight and do not shift the centre.
        if (f->IsSensor()) {
            continue;
        }
        b2MassData data;
        // At density 1 a shape's mass equals its area, and its inertia is taken about the body's
        // origin, so the shapes can simply be summed.
        f->GetShape()->ComputeMass(&data, 1);
        area += data.mass;
        centroid += data.mass * data.center;
        inertiaAtOrigin += data.I;
    }
    b2MassData result;
    result.mass = mass_;
    float inertiaAtCentroid = mass_ * kInertiaWithoutShapes;
    if (area > 0) {
        centroid = (1 / area) * centroid;
        // Moves the inertia to the centroid, then scales it from area to the real mass. A 1 by 2
        // box centred at (1, 0) has area 2 and about 2.83 at the origin; less 2 that is 0.83, and
        // for a mass of 4 it becomes 1.67.
        inertiaAtCentroid = (inertiaAtOrigin - area * b2Dot(centroid, centroid)) * (mass_ / area);
    }
    // With neither shapes nor a chosen centre, this is the body's origin.
    result.center = hasCenterOfMassOverride_ ? ToB2(centerOfMassOverride_) : centroid;
    const b2Vec2 shift = result.center - centroid;
    const float inertiaAtCenter = inertiaAtCentroid + mass_ * b2Dot(shift, shift);
    // SetMassData expects inertia about the origin and subtracts this same term again, so the body
    // ends up with inertiaAtCenter.
    result.I = inertiaAtCenter + mass_ * b2Dot(result.center, result.center);
    body_->SetMassData(&result);
}

Vec2 Rigidbody2D::velocity() const {
    return body_ != nullptr ? ToVec(body_->GetLinearVelocity()) : Vec2{};
}

// Has no effect on a disabled body: the velocity is not kept for when it is enabled.
void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (body_ != nullptr) {
        body_->SetLinearVelocity(ToB2(velocity));
    }
}

float Rigidbody2D::angularVelocity() const {
    return body_ != nullptr ? body_->GetAngularVelocity() * kRadToDeg : 0;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (body_ != nullptr) {
        body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
    }
}

Vec2 Rigidbody2D::position() const {
    return body_ != nullptr ? ToVec(body_->GetPosition()) : gameObject().Position().xy();
}

float Rigidbody2D::rotation() const {
    return body_ != nullptr ? body_->GetAngle() * kRadToDeg : gameObject().Rotation();
}

// Writes the object first, keeping its z, then pushes the pose to Box2D at once instead of waiting
// for the next step.
void Rigidbody2D::SetPosition(Vec2 position) {
    SceneObject& object = gameObject();
    object.SetPosition({position.x, position.y, object.Position().z});
    TeleportIfMoved();
}

void Rigidbody2D::SetRotation(float degrees) {
    gameObject().SetRotation(degrees);
    TeleportIfMoved();
}

// An impulse changes the velocity immediately and is not counted. A force acts during the next
// step, so it is added to the pending sum, which SyncToObject clears after that step.
void Rigidbody2D::AddForce(Vec2 force, ForceMode mode) {
    if (!Pushable()) {
        return;
    }
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
        return;
    }
    body_->ApplyForceToCenter(ToB2(force), true);
    pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode) {
    if (!Pushable()) {
        return;
    }
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
        return;
    }
    body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    pendingForce_ = pendingForce_ + force;
}

void Rigidbody2D::AddTorque(float torque, ForceMode mode) {
    if (!Pushable()) {
        return;
    }
    if (mode == ForceMode::Impulse) {
        body_->ApplyAngularImpulse(torque, true);
        return;
    }
    body_->ApplyTorque(torque, true);
    pendingTorque_ += torque;
}

// Nothing pushes a static body, so nothing of it is counted either: the steps never reset it.
bool Rigidbody2D::Pushable() const {
    return body_ != nullptr && bodyType != BodyType::Static;
}

bool Rigidbody2D::isAwake() const {
    return body_ != nullptr && body_->IsAwake();
}

// An `alpha` of 0 gives the pose before the last step and 1 the pose after it: from x 2 to x 4,
// 0.25 gives 2.5.
void Rigidbody2D::PoseAt(float alpha, Vec2& position, float& rotationDegrees) const {
    if (!interpolate || body_ == nullptr) {
        position = syncedPosition_;
        rotationDegrees = syncedRotation_;
        return;
    }
    position = previousPosition_ + (syncedPosition_ - previousPosition_) * alpha;
    rotationDegrees = previousRotation_ + (syncedRotation_ - previousRotation_) * alpha;
}

void Rigidbody2D::TeleportIfMoved() {
    if (body_ == nullptr) {
        return;
    }
    if (!watch_.MayHaveMoved(gameObject())) {
        return;
    }
    watch_.Take(gameObject());
    const WorldPose pose = gameObject().Pose();
    const Vec2 position = pose.position.xy();
    const float rotation = pose.rotation;
    // The watch only says the object may have moved; an exact match with the synced pose means
    // there is nothing to teleport.
    if (position == syncedPosition_ && rotation == syncedRotation_) {
        return;
    }
    body_->SetTransform(ToB2(position), rotation * kDegToRad);
    // A sleeping body would otherwise stay asleep at its new place, even in mid-air.
    body_->SetAwake(true);
    // The previous pose jumps along, so interpolation does not draw a glide across the teleport.
    syncedPosition_ = previousPosition_ = position;
    syncedRotation_ = previousRotation_ = rotation;
}

void Rigidbody2D::SyncToObject() {
    pendingForce_ = {};
    pendingTorque_ = 0;
    // Done before the sleep check, so a body that has come to rest has two equal poses and stops
    // interpolating.
    previousPosition_ = syncedPosition_;
    previousRotation_ = syncedRotation_;
    if (body_ == nullptr || body_->GetType() == b2_staticBody || !body_->IsAwake()) {
        return;
    }
    SceneObject& object = gameObject();
    // What the transform then holds is kept, so rounding in it is not taken for a teleport.
    const WorldPose pose = object.Place(ToVec(body_->GetPosition()), body_->GetAngle() * kRadToDeg);
    syncedPosition_ = pose.position.xy();
    syncedRotation_ = pose.rotation;
    // Taken after the write, so the next TeleportIfMoved does not mistake the step's own movement
    // for one by game code.
    watch_.Take(object);
}

} // namespace engine
