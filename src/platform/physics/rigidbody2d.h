#pragma once

// A physics body on a scene object. The body exists while the component is enabled and its
// object active; it takes the colliders on its object and on child objects that have no body
// of their own. After every step the world writes the body's pose to the object; a pose that
// game code writes to the object moves the body there (a teleport, velocity kept). The
// renderer draws the object between the last two steps (InterpolatedPose).

#include "platform/core/component.h"
#include "platform/core/interpolated_pose.h"
#include "platform/core/pose_watch.h"
#include "platform/core/vec.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode { Force, Impulse };

class Rigidbody2D : public Component, public InterpolatedPose {
public:
    // Read when the body is created.
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool bullet = false; // continuous collision against other moving bodies
    bool interpolate = true;

    float mass() const { return mass_; }
    void SetMass(float kilograms);
    // Local to the object; until set, the centroid of the colliders.
    Vec2 centerOfMass() const;
    void SetCenterOfMass(Vec2 local);
    float inertia() const; // about the centre of mass

    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    float angularVelocity() const; // degrees per second, counter-clockwise
    void SetAngularVelocity(float degreesPerSecond);

    Vec2 position() const;
    float rotation() const; // degrees
    void SetPosition(Vec2 position);
    void SetRotation(float degrees);

    // Force: acts through the next step; Impulse: changes the momentum now.
    void AddForce(Vec2 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    // Forces and torques added since the last step.
    Vec2 totalForce() const { return pendingForce_; }
    float totalTorque() const { return pendingTorque_; }

    bool isAwake() const;
    bool hasBody() const { return body_ != nullptr; }

    void PoseAt(float alpha, Vec2& position, float& rotationDegrees) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class WheelJoint2D;

    void ApplyMass();
    bool Pushable() const;
    void TeleportIfMoved();
    void SyncToObject();

    float mass_ = 1;
    Vec2 centerOfMassOverride_;
    bool hasCenterOfMassOverride_ = false;

    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    int index_ = -1;       // in the world's body list
    int movingIndex_ = -1; // in its list of bodies that move
    Vec2 syncedPosition_;
    float syncedRotation_ = 0;
    PoseWatch watch_; // the object as the body last saw it
    Vec2 previousPosition_;
    float previousRotation_ = 0;
    Vec2 pendingForce_;
    float pendingTorque_ = 0;
};

} // namespace engine
