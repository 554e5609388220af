#pragma once

// A wheel joint between the body on this object and `connectedBody`: the wheel turns freely
// and slides along a spring axis fixed in this body. Its motor drives the wheel's turn
// relative to this body; negative speeds turn it clockwise, which rolls it on the ground
// towards +x. The joint exists while it is enabled and both bodies exist.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"

class b2Joint;
class b2WheelJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

struct JointMotor2D {
    float motorSpeed = 0;        // degrees per second
    float maxMotorTorque = 1000; // newton metres
};

struct JointSuspension2D {
    float dampingRatio = 0.7f;
    float frequency = 4; // hertz
    float angle = 90;    // of the spring axis, degrees in this body
};

struct JointTranslationLimits2D {
    float min = 0;
    float max = 0;
};

class WheelJoint2D : public Component {
public:
    // Read when the joint is created.
    Ref<Rigidbody2D> connectedBody;
    Vec2 anchor;          // on this body, in its object's local units
    Vec2 connectedAnchor; // on the connected body
    JointSuspension2D suspension;
    bool useLimits = false;
    JointTranslationLimits2D limits;
    bool enableCollision = false;

    bool useMotor() const { return useMotor_; }
    void SetUseMotor(bool on);
    JointMotor2D motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);

    float jointSpeed() const;       // the wheel's turn relative to this body, degrees per second
    float jointTranslation() const; // along the spring axis
    bool hasJoint() const { return joint_ != nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class ContactRecorder;

    bool TryCreate();
    void Forget();

    bool useMotor_ = false;
    JointMotor2D motor_;
    PhysicsWorld* world_ = nullptr;
    b2WheelJoint* joint_ = nullptr;
};

} // namespace engine
