/*
 * Checks how a Rigidbody2D and its scene object stay in step: the simulation moves the object, and
 * game code that writes the transform moves the body. The tests spawn objects through the harness,
 * run a counted number of fixed steps and compare the result with values worked out by hand.
 * Forces, mass, interpolation, activation and the teardown of the world before the engine are
 * covered as well.
 */
#include "platform/physics/physics_harness.h"

#include <gtest/gtest.h>

using engine::BodyType;
using engine::ForceMode;
using engine::Rigidbody2D;
using engine::SceneObject;
using engine::Vec2;
using testing_support::PhysicsHarness;

namespace {

// The expected values take fifty of these steps to be one second, so a step is 0.02 s.
constexpr float kStep = engine::Time::fixedDeltaTime;

class BodyTest : public ::testing::Test, public PhysicsHarness {};

// The lookup is dereferenced unchecked, so the object passed in must carry a Rigidbody2D.
Rigidbody2D& BodyOf(SceneObject& o) {
    return *o.GetComponent<Rigidbody2D>();
}

TEST_F(BodyTest, FallingBodyMovesItsObjectOncePerStep) {
    SceneObject& box = Box({0, 10}, {1, 1});
    Steps(50);
    const Rigidbody2D& body = BodyOf(box);
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);
    // Box2D's semi-implicit Euler: y drops by g·dt²·n(n+1)/2 after n steps.
    EXPECT_NEAR(box.Position().y, 10 - 9.81f * kStep * kStep * 50 * 51 / 2, 1e-3f);
    // Compared exactly: the object must hold the body's own position, not one merely close to it.
    EXPECT_EQ(box.Position().xy(), body.position());
}

TEST_F(BodyTest, RestsOnStaticGround) {
    Ground(0);
    SceneObject& box = Box({0, 2}, {1, 1});
    Steps(150);
    // The ground's top is at 0 and the box is 1 high, so its centre rests at 0.5; the margin
    // leaves room for the solver's small overlap.
    EXPECT_NEAR(box.Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(BodyOf(box).velocity().y, 0, 0.01f);
}

TEST_F(BodyTest, ImpulseChangesVelocityAtOnceAndForceOverAStep) {
    physics.SetGravity({0, 0});
    for (float mass : {0.5f, 2.0f, 20.0f}) {
        SCOPED_TRACE(mass);
        SceneObject& box = Box({0, 0}, {1, 1}, BodyType::Dynamic, mass);
        Rigidbody2D& body = BodyOf(box);
        body.AddForce({10, 0}, ForceMode::Impulse);
        EXPECT_NEAR(body.velocity().x, 10 / mass, 1e-5f);
        // Without a mode the force is only gathered in totalForce until the next step uses and
        // clears it. With mass 2, the impulse of 10 gives a speed of 5 at once, while the force of
        // 10 gives 10 / 2 * 0.02 = 0.1 after the step.
        body.AddForce({0, 10});
        EXPECT_EQ(body.totalForce(), (Vec2{0, 10}));
        Steps(1);
        EXPECT_NEAR(body.velocity().y, 10 / mass * kStep, 1e-5f);
        EXPECT_EQ(body.totalForce(), (Vec2{}));
        h.engine.Destroy(box);
        // A frame passes before the next mass is tried, because its box is placed on the same spot
        // and must not meet this one.
        h.Frames(1);
    }
}

TEST_F(BodyTest, MassIsTheBodysOwnAndTheCentreCanBeMoved) {
    SceneObject& box = Box({0, 0}, {2, 1}, BodyType::Dynamic, 12);
    Rigidbody2D& body = BodyOf(box);
    EXPECT_FLOAT_EQ(body.mass(), 12);
    const float centred = body.inertia();
    EXPECT_NEAR(centred, 12 * (4 + 1) / 12.0f, 1e-4f); // a solid box
    body.SetCenterOfMass({0.5f, -0.25f});
    EXPECT_EQ(body.centerOfMass(), (Vec2{0.5f, -0.25f}));
    // The parallel axis rule: the centre moves by 0.5 and 0.25, so 12 * 0.3125 = 3.75 is added to
    // the centred 5, giving 8.75. The mass itself must not change.
    EXPECT_NEAR(body.inertia(), centred + 12 * (0.25f + 0.0625f), 1e-4f);
    EXPECT_FLOAT_EQ(body.mass(), 12);
}

TEST_F(BodyTest, WritingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    physics.SetGravity({0, 0});
    SceneObject& box = Box({0, 0}, {1, 1});
    Rigidbody2D& body = BodyOf(box);
    body.SetVelocity({3, 0});
    box.SetPosition({100, 50, 0});
    box.SetRotation(30);
    Steps(1);
    // The step starts from the written position and still applies the old velocity: 100 + 3 * 0.02
    // = 100.06.
    EXPECT_NEAR(body.position().x, 100 + 3 * kStep, 1e-4f);
    EXPECT_NEAR(body.position().y, 50, 1e-4f);
    EXPECT_NEAR(body.rotation(), 30, 1e-4f);
    body.SetPosition({-5, 0});
    // A position set on the body can be read back at once, with no step in between.
    EXPECT_EQ(body.position(), (Vec2{-5, 0}));
}

// Asleep, static or without a body of its own, deep under parents or not: whatever game code
// moves, the physics has it there by the next step.
TEST_F(BodyTest, AnyObjectMovedByGameCodeIsFollowedAtTheNextStep) {
    struct Case {
        const char* what;
        // Matters only when ownBody is false; otherwise no Rigidbody2D is added to take it.
        BodyType type;
        bool ownBody; // a collider alone, on a static body of its own
        int depth;    // parents above the collider's object
        bool throughScale;
    };
    const Case cases[] = {
        {"asleep on the ground", BodyType::Dynamic, false, 0, false},
        {"a static body under a parent", BodyType::Static, false, 1, false},
        {"a collider of its own under a parent", BodyType::Static, true, 2, false},
        {"a collider of its own, the parent scaled", BodyType::Static, true, 1, true},
        {"deeper than watched", BodyType::Static, true, 8, false},
    };
    Ground(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject& top = Spawn([](SceneObject&) {}, {0, 0.5f});
        SceneObject* leaf = &top;
        for (int i = 0; i < c.depth; ++i) {
            leaf = &leaf->AddChild("Link");
        }
        if (!c.ownBody) {
            auto& body = leaf->AddComponent<Rigidbody2D>();
            body.bodyType = c.type;
        }
        leaf->AddComponent<engine::BoxCollider2D>().size = {1, 1};
        Steps(100);
        // Makes sure the dynamic case tests what it claims: after 100 steps on the ground the body
        // must really be asleep, or moving it would prove nothing about waking.
        ASSERT_TRUE(c.ownBody || c.type != BodyType::Dynamic || !BodyOf(*leaf).isAwake());
        if (c.throughScale) {
            // Both the parent's scale and the child's offset change, which puts the leaf at x = 3
            // * 10 = 30 although the top object has not moved.
            top.localScale = {3, 3};
            leaf->localPosition = {10, 0, 0};
        } else {
            top.localPosition = {40, 20.5f, 0};
        }
        // Read before the step, because a dynamic body begins to fall during it. For the same
        // reason only x is compared below, and the ray starts 5 above and runs 10 so that a
        // slightly lowered box is still hit.
        const Vec2 expected = leaf->Position().xy();
        Steps(1);
        const engine::RaycastHit2D hit = physics.Raycast(expected + Vec2{0, 5}, {0, -1}, 10);
        ASSERT_TRUE(hit);
        EXPECT_EQ(&hit.collider->gameObject(), leaf);
        EXPECT_NEAR(hit.point.x, expected.x, 1e-4f);
        // Destroying the top object takes the whole chain of links with it, leaving only the
        // ground for the next case.
        h.engine.Destroy(top);
        h.Frames(1);
    }
}

TEST_F(BodyTest, PoseBetweenTheLastTwoStepsForDrawing) {
    physics.SetGravity({0, 0});
    SceneObject& box = Box({0, 0}, {1, 1});
    Rigidbody2D& body = BodyOf(box);
    body.SetVelocity({10, 0});
    body.SetAngularVelocity(90);
    Steps(1);
    Vec2 at;
    float angle = 0;
    for (float alpha : {0.0f, 0.5f, 1.0f}) {
        // Alpha 0 is the pose before the last step and 1 the pose after it; at 0.5 the body is at
        // 10 * 0.02 * 0.5 = 0.1.
        body.PoseAt(alpha, at, angle);
        EXPECT_NEAR(at.x, 10 * kStep * alpha, 1e-5f);
        EXPECT_NEAR(angle, 90 * kStep * alpha, 0.01f); // less a little angular damping
    }
    // With interpolation off alpha no longer counts: even 0 gives the newest pose, x = 0.2.
    body.interpolate = false;
    body.PoseAt(0, at, angle);
    EXPECT_NEAR(at.x, 10 * kStep, 1e-5f);
}

TEST_F(BodyTest, KinematicMovesByVelocityOnlyAndStaticStays) {
    SceneObject& kinematic = Box({0, 5}, {1, 1}, BodyType::Kinematic);
    SceneObject& still = Box({10, 5}, {1, 1}, BodyType::Static);
    BodyOf(kinematic).SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(kinematic.Position().x, 1, 1e-4f);
    // Gravity is still on here, so an unchanged height shows that it does not act on a kinematic
    // body.
    EXPECT_NEAR(kinematic.Position().y, 5, 1e-6f);
    EXPECT_EQ(still.Position(), (engine::Vec3{10, 5, 0}));
}

TEST_F(BodyTest, BodyLivesWhileItsObjectIsActive) {
    SceneObject& box = Box({0, 10}, {1, 1});
    Rigidbody2D& body = BodyOf(box);
    box.SetActive(false);
    // The body goes as soon as the object is deactivated, without waiting for a step, and comes
    // back just as promptly at the object's current position.
    EXPECT_FALSE(body.hasBody());
    Steps(10);
    EXPECT_EQ(box.Position().y, 10);
    box.SetActive(true);
    EXPECT_TRUE(body.hasBody());
    EXPECT_EQ(body.position(), (Vec2{0, 10}));
}

TEST_F(BodyTest, ChildCollidersShapeTheParentsBody) {
    Ground(0);
    SceneObject& car = Spawn(
        [](SceneObject& o) {
            o.AddComponent<Rigidbody2D>().SetMass(5);
            SceneObject& foot = o.AddChild("foot");
            // The foot's centre is 2 below the car and its radius is 0.5, so the car comes to rest
            // at 2.5. The foot has no Rigidbody2D of its own and must attach to the car's, whose
            // set mass stays 5.
            foot.localPosition = {0, -2, 0};
            foot.AddComponent<engine::CircleCollider2D>().radius = 0.5f;
        },
        {0, 5});
    Steps(150);
    EXPECT_NEAR(car.Position().y, 2.5f, 0.02f);
    EXPECT_FLOAT_EQ(BodyOf(car).mass(), 5);
    EXPECT_EQ(car.Child(0).GetComponent<engine::CircleCollider2D>()->attachedRigidbody(),
              &BodyOf(car));
}

TEST_F(BodyTest, WorldGoneBeforeTheEngineLeavesBodiesInert) {
    // Both live on the heap so that the test can choose the order of destruction, here the world
    // first and the engine after it.
    auto harness = std::make_unique<testing_support::HeadlessEngine>();
    auto world = std::make_unique<engine::PhysicsWorld>(harness->engine);
    harness->engine.scenes().Add("Empty", [](engine::Scene&) {});
    harness->engine.scenes().LoadScene("Empty");
    harness->Frames(1);
    SceneObject& box =
        harness->engine.Instantiate(engine::Template{"Box",
                                                     [](SceneObject& o) {
                                                         o.AddComponent<Rigidbody2D>();
                                                         o.AddComponent<engine::BoxCollider2D>();
                                                     }},
                                    {}, 0);
    world.reset();
    EXPECT_FALSE(BodyOf(box).hasBody());
    // Frames must also run with the component still in the scene but no world behind it.
    harness->Frames(2);
    harness.reset(); // tears the scene down without a world; the sanitizers watch
}

} // namespace
