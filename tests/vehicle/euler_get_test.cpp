/*
 * Checks the torque that EulerGet adds to right a tilted body, and its count of whole turns. The
 * tests set the rotation by hand and run one update at a time without physics steps, so the angle
 * changes only where they change it. The count depends on the previous angle, so the path walked
 * to an angle matters too.
 */
#include "platform/physics/physics_harness.h"

#include "vehicle/euler_get.h"

#include <gtest/gtest.h>

using engine::SceneObject;
using testing_support::PhysicsHarness;

namespace {

// Update is protected; naming it through a derived struct gives a member pointer that can be
// called on a plain EulerGet.
struct EulerHooks : EulerGet {
    static void Frame(EulerGet& e) { (e.*(&EulerHooks::Update))(); }
};

class EulerGetTest : public ::testing::Test, public PhysicsHarness {
protected:
    void SetUp() override {
        physics.SetGravity({0, 0});
        object = &Box({0, 0}, {3, 1});
        euler = &object->AddComponent<EulerGet>();
        body = object->GetComponent<engine::Rigidbody2D>();
    }
    // The torque this frame's decision adds, with the tilt set to `degrees`.
    float TorqueAt(float degrees) {
        object->localRotation = degrees;
        // Torque piles up on the body while no physics step runs, so the difference gives this
        // call's share.
        const float before = body->totalTorque();
        EulerHooks::Frame(*euler);
        return body->totalTorque() - before;
    }

    SceneObject* object = nullptr;
    EulerGet* euler = nullptr;
    engine::Rigidbody2D* body = nullptr;
};

struct TiltCase {
    float tilt;
    float torque;
};

const std::vector<TiltCase> kTilts = {
    {0, 0},      {39.9f, 0}, {40, -160}, {90, -160},  {179.9f, -160}, {180, -160},
    {-179, 160}, {-90, 160}, {-40, 160}, {-39.9f, 0}, {-20, 0},       {20, 0},
};

TEST_F(EulerGetTest, PushesBackTowardUprightFromFortyDegrees) {
    for (const TiltCase& c : kTilts) {
        SCOPED_TRACE(c.tilt);
        // Approach each tilt in small steps, as a car turns, so no whole turn is counted.
        for (float a = 0; std::fabs(a) < std::fabs(c.tilt); a += c.tilt > 0 ? 10.0f : -10.0f) {
            TorqueAt(a);
        }
        EXPECT_FLOAT_EQ(TorqueAt(c.tilt), c.torque);
        for (float a = c.tilt; std::fabs(a) > 5; a -= c.tilt > 0 ? 10.0f : -10.0f) {
            TorqueAt(a);
        }
        TorqueAt(0);
        EXPECT_EQ(euler->euler_z_360_pass, 0);
    }
}

TEST_F(EulerGetTest, CountsWholeTurnsAndDecidesOnTheTiltAlone) {
    for (float direction : {1.0f, -1.0f}) {
        SCOPED_TRACE(direction);
        euler->euler_z_360_pass = 0;
        euler->last_euler_z = 0;
        float angle = 0;
        for (; std::fabs(angle) < 720; angle += 15 * direction) {
            TorqueAt(angle);
        }
        // The last angle visited is 705, which is 720 less 15, yet two turns are already counted:
        // a turn counts once the tilt has wrapped past the half-turn, before the body is upright
        // again.
        EXPECT_EQ(euler->euler_z_360_pass, 2 * direction);
        for (const TiltCase& c : kTilts) {
            if (std::fabs(c.tilt) > 150) {
                continue; // past ±150 the walk there would wrap; covered above
            }
            SCOPED_TRACE(c.tilt);
            EXPECT_FLOAT_EQ(TorqueAt(angle + c.tilt), c.torque);
            // After two forward turns a tilt of 90 reads as 810, while the torque stays at -160.
            EXPECT_NEAR(euler->EulerZ, 720 * direction + c.tilt, 1e-3);
            TorqueAt(angle);
        }
        for (; std::fabs(angle) > 0; angle -= 15 * direction) {
            TorqueAt(angle);
        }
        TorqueAt(0);
        EXPECT_EQ(euler->euler_z_360_pass, 0);
    }
}

} // namespace
