/*
 * Checks the wheel joint's motor, its suspension, and its return after the wheel has been switched
 * off. Each test hangs a 2-unit-mass wheel on a static axle, runs a number of steps and reads
 * speed or travel from the joint. Angles and motor speeds are in degrees, and negative ones turn
 * clockwise.
 */
#include "platform/physics/physics_harness.h"

#include "platform/physics/wheel_joint2d.h"

#include <gtest/gtest.h>

using engine::Rigidbody2D;
using engine::SceneObject;
using engine::WheelJoint2D;
using testing_support::PhysicsHarness;

namespace {

class WheelJointTest : public ::testing::Test, public PhysicsHarness {
protected:
    // A fixed axle with a wheel on it; the joint lives on the axle's object.
    WheelJoint2D& Axle(SceneObject*& wheel, float frequency = 4, float x = 0) {
        SceneObject& root = Spawn(
            [frequency](SceneObject& o) {
                SceneObject& axle = o.AddChild("axle");
                axle.AddComponent<Rigidbody2D>().bodyType = engine::BodyType::Static;
                SceneObject& tyre = o.AddChild("wheel");
                tyre.AddComponent<Rigidbody2D>().SetMass(2);
                tyre.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
                auto& joint = axle.AddComponent<WheelJoint2D>();
                // The wheel and its body are made before the joint so that there is something to
                // connect.
                joint.connectedBody = tyre.GetComponent<Rigidbody2D>();
                joint.suspension.frequency = frequency;
                joint.SetUseMotor(true);
                joint.SetMotor({-360, 1000});
            },
            {x, 0});
        // The indices follow the order of the AddChild calls above: the axle is 0, the wheel 1.
        wheel = &root.Child(1);
        return *root.Child(0).GetComponent<WheelJoint2D>();
    }
};

TEST_F(WheelJointTest, MotorSpeedIsInDegreesPerSecondAndNegativeTurnsClockwise) {
    physics.SetGravity({0, 0});
    SceneObject* wheel = nullptr;
    WheelJoint2D& joint = Axle(wheel);
    Steps(25);
    EXPECT_NEAR(joint.jointSpeed(), -360, 0.5f);
    EXPECT_NEAR(wheel->GetComponent<Rigidbody2D>()->angularVelocity(), -360, 0.5f);
    // At -360 degrees a second, 25 steps turn the wheel by about -180; the looser limit leaves
    // room for the motor to get up to speed.
    EXPECT_LT(wheel->Rotation(), -150); // half a second of a turn a second
    joint.SetMotor({720, 1000});
    Steps(25);
    EXPECT_NEAR(joint.jointSpeed(), 720, 1);
    EXPECT_FLOAT_EQ(joint.motor().motorSpeed, 720);
}

TEST_F(WheelJointTest, SofterSuspensionSagsFurther) {
    float lastSag = 0;
    float x = 0;
    for (float frequency : {8.0f, 4.0f, 2.0f}) {
        SCOPED_TRACE(frequency);
        SceneObject* wheel = nullptr;
        // Earlier axles stay in the scene, so each new one is placed 5 further along, clear of
        // their wheels.
        WheelJoint2D& joint = Axle(wheel, frequency, x += 5);
        Steps(200);
        // The travel is negative when the wheel hangs below its rest position, so it is negated to
        // give a sag that grows.
        const float sag = -joint.jointTranslation();
        EXPECT_GT(sag, lastSag);
        lastSag = sag;
    }
}

TEST_F(WheelJointTest, JointComesBackWithItsWheel) {
    physics.SetGravity({0, 0});
    SceneObject* wheel = nullptr;
    WheelJoint2D& joint = Axle(wheel);
    wheel->SetActive(false);
    // The joint goes as soon as its wheel is inactive, although the axle that holds the component
    // stays active. The step that follows runs without it.
    EXPECT_FALSE(joint.hasJoint());
    Steps(1);
    wheel->SetActive(true);
    Steps(25);
    EXPECT_TRUE(joint.hasJoint());
    // The rebuilt joint must take up the motor settings again, as nothing here sets them a second
    // time.
    EXPECT_NEAR(joint.jointSpeed(), -360, 0.5f);
}

} // namespace
