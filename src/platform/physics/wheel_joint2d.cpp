/*
 * Creates a Box2D wheel joint once both bodies exist and removes it when the component is
 * disabled. If a body is missing, the component waits in the world's pending list, which calls
 * TryCreate again until it succeeds. Motor settings are kept here as well, so they outlast any one
 * joint.
 */
#include "platform/physics/wheel_joint2d.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

namespace engine {

void WheelJoint2D::OnEnable() {
    world_ = PhysicsWorld::Of(engine());
    if (world_ != nullptr && !TryCreate()) {
        world_->AddPendingJoint(*this);
    }
}

void WheelJoint2D::OnDisable() {
    if (world_ != nullptr) {
        world_->RemovePendingJoint(*this);
        if (joint_ != nullptr) {
            world_->box2d().DestroyJoint(joint_);
        }
    }
    joint_ = nullptr;
    world_ = nullptr;
}

bool WheelJoint2D::TryCreate() {
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    Rigidbody2D* other = connectedBody.get();
    if (own == nullptr || other == nullptr || !own->hasBody() || !other->hasBody()) {
        return false;
    }
    b2Body* a = own->body_;
    b2Body* b = other->body_;
    b2WheelJointDef def;
    def.bodyA = a;
    def.bodyB = b;
    def.localAnchorA = {anchor.x, anchor.y};
    def.localAnchorB = {connectedAnchor.x, connectedAnchor.y};
    // An angle of 90 turns (1, 0) into (0, 1), a spring that is upright in this body.
    const Vec2 axis = Rotate({1, 0}, suspension.angle);
    def.localAxisA = {axis.x, axis.y};
    def.collideConnected = enableCollision;
    def.enableLimit = useLimits;
    def.lowerTranslation = limits.min;
    def.upperTranslation = limits.max;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    // Turns frequency and damping ratio into stiffness and damping from the two bodies' masses at
    // this moment, so these must already be set.
    b2LinearStiffness(def.stiffness, def.damping, suspension.frequency, suspension.dampingRatio, a,
                      b);
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    joint_ = static_cast<b2WheelJoint*>(world_->box2d().CreateJoint(&def));
    return true;
}

// Drops the pointer without destroying the joint, then queues the component if it is still
// enabled, so that a new joint can be made.
void WheelJoint2D::Forget() {
    joint_ = nullptr;
    if (world_ != nullptr && isActiveAndEnabled()) {
        world_->AddPendingJoint(*this);
    }
}

void WheelJoint2D::SetUseMotor(bool on) {
    // Stored even without a joint; TryCreate reads it later.
    useMotor_ = on;
    if (joint_ != nullptr) {
        joint_->EnableMotor(on);
    }
}

void WheelJoint2D::SetMotor(JointMotor2D motor) {
    motor_ = motor;
    if (joint_ != nullptr) {
        joint_->SetMotorSpeed(motor.motorSpeed * kDegToRad);
        joint_->SetMaxMotorTorque(motor.maxMotorTorque);
    }
}

float WheelJoint2D::jointSpeed() const {
    return joint_ != nullptr ? joint_->GetJointAngularSpeed() * kRadToDeg : 0;
}

float WheelJoint2D::jointTranslation() const {
    return joint_ != nullptr ? joint_->GetJointTranslation() : 0;
}

} // namespace engine
