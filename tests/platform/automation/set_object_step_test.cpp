/*
 * Runs short automation scripts that place scene objects, and checks both where the physics bodies
 * end up and what a bad script reports. Each script gets a fresh runner, which is added to the
 * engine and driven frame by frame until it finishes; its exit code and error text are the result.
 * The cart and wheel are joined and set moving first, so that a teleport has something to carry
 * along and to stop.
 */
#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/physics/physics_harness.h"
#include "platform/physics/wheel_joint2d.h"

#include "support/settings_fixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

namespace {

using engine::Rigidbody2D;
using engine::SceneObject;

class SetObjectStepTest : public SettingsFixture, public testing_support::PhysicsHarness {
protected:
    // Takes the runner out of the engine before the members and base fixtures are destroyed.
    ~SetObjectStepTest() override { Drop(); }

    // A cart body with a wheel on a joint, both moving.
    void SpawnCart() {
        SceneObject& root = Spawn([](SceneObject& o) {
            SceneObject& cart = o.AddChild("Cart");
            cart.tag = "Cart";
            cart.localPosition = {0, 3, 0};
            cart.AddComponent<Rigidbody2D>();
            cart.AddComponent<engine::BoxCollider2D>().size = {2, 0.5f};
            SceneObject& wheel = o.AddChild("Wheel");
            wheel.localPosition = {1, 2.5f, 0};
            wheel.AddComponent<Rigidbody2D>();
            wheel.AddComponent<engine::CircleCollider2D>().radius = 0.3f;
            auto& joint = cart.AddComponent<engine::WheelJoint2D>();
            joint.connectedBody = wheel.GetComponent<Rigidbody2D>();
            // From the cart at (0, 3) this anchor lies at (1, 2.5), exactly where the wheel is
            // placed, so the joint starts unstrained.
            joint.anchor = {1, -0.5f};
        });
        cart = &root.Child(0);
        wheel = &root.Child(1);
        Steps(2);
        cart->GetComponent<Rigidbody2D>()->SetVelocity({6, 1});
        wheel->GetComponent<Rigidbody2D>()->SetAngularVelocity(500);
    }

    // A runner of its own per script: a runner with nothing left to do ends.
    bool Run(const std::string& script) {
        // The old runner must leave the engine before the assignment below destroys it.
        Drop();
        // Emptied so that the text read afterwards comes from this script alone.
        err.str("");
        runner = std::make_unique<engine::ScriptRunner>(h.engine, out, err);
        engine::DefineStandardSteps(*runner, h.engine, Store(), input);
        h.engine.AddSystem(*runner);
        if (!runner->Load(script, "place.script")) {
            return false;
        }
        // The limit of 100 frames keeps a script that never finishes from hanging the test.
        for (int i = 0; i < 100 && !runner->finished(); ++i) {
            h.Frames(1);
        }
        return runner->exitCode() == 0;
    }
    void Drop() {
        if (runner) {
            h.engine.RemoveSystem(*runner);
        }
    }

    std::ostringstream out, err;
    std::unique_ptr<engine::ScriptRunner> runner;
    SceneObject* cart = nullptr;
    SceneObject* wheel = nullptr;
};

// The cart turns over about its own centre and carries its wheel along; both land at rest.
TEST_F(SetObjectStepTest, ATeleportMovesTheBodyAndWhatItsJointHoldsAndStopsThem) {
    // Without gravity the cart does not fall, so the positions can be compared with the scripted
    // values.
    physics.SetGravity({0, 0});
    SpawnCart();
    // Measured before the script runs. Half a turn reverses it: an offset of about (1, -0.5) puts
    // the wheel near (39, 8) once the cart is at (40, 7.5).
    const engine::Vec2 offset = wheel->Position().xy() - cart->Position().xy();
    ASSERT_TRUE(Run("set object tag:Cart rotation 180\nset object Cart x 40\n"
                    "set object Cart y 7.5\n"))
        << err.str();
    EXPECT_FLOAT_EQ(cart->Position().x, 40);
    EXPECT_FLOAT_EQ(cart->Position().y, 7.5f);
    EXPECT_NEAR(cart->Rotation(), 180, 1e-3);
    EXPECT_NEAR(wheel->Position().x, 40 - offset.x, 0.05);
    EXPECT_NEAR(wheel->Position().y, 7.5f - offset.y, 0.05);
    for (const SceneObject* o : {cart, wheel}) {
        const auto* body = o->GetComponent<Rigidbody2D>();
        EXPECT_NEAR(body->velocity().Length(), 0, 1e-3) << o->name;
        EXPECT_NEAR(body->angularVelocity(), 0, 1e-3) << o->name;
    }
    // Further physics steps show that the body itself was moved and stays put, not just the scene
    // object.
    Steps(5);
    EXPECT_NEAR(cart->GetComponent<Rigidbody2D>()->position().x, 40, 0.01) << "the body is there";
}

// No cart is spawned here, yet the first two scripts complain of their form and their number, so
// both are checked before the object is looked up.
TEST_F(SetObjectStepTest, BadPlacementsStopTheScript) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"set object Cart speed 3\n",
         "place.script:1: set: expects: set object NAME|tag:TAG x|y|rotation VALUE"},
        {"set object Cart x far\n", "place.script:1: set: \"far\" is not a number"},
        {"set object Nobody Here x 1\n", "place.script:1: set: there is no object \"Nobody Here\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Run(c.script);
        EXPECT_EQ(runner->exitCode(), engine::ScriptRunner::kFailureExitCode);
        // The whole error text is compared, so a script must give its one message and nothing
        // more.
        EXPECT_EQ(err.str(), std::string(c.message) + "\n");
    }
}

} // namespace
