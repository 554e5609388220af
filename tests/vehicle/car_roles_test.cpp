/*
 * Checks how a car controller behaves as the player's car and as a computer's: the values it
 * starts with, power and top speed by role, the jump button, the ground probe and the stop at the
 * goal. Tests usually settle a car with CarOnGround, set isAI by hand, then call one hook directly
 * or let the engine run. That flag is the shared state: the role set-up follows it, and a fixed
 * step at the goal clears it. The fixture puts the goal at 100000, so a test that needs it sets a
 * nearer targetDistance first.
 */
#include "vehicle/car_fixture.h"

#include "platform/log/log.h"
#include "platform/render/camera.h"

using engine::SceneObject;
using testing_support::CarFixture;

namespace {

class CarRolesTest : public CarFixture {};

TEST_F(CarRolesTest, StartTakesItsPartsFromTheTemplate) {
    // Made before the car, whose start moves the camera: z goes from -5 to -cameraDistance, while
    // x and y stay.
    SceneObject& eye = h.engine.activeScene().CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {3, 4, -5};
    eye.AddComponent<engine::Camera>();
    CarController& car = CarOnGround();
    EXPECT_EQ(eye.localPosition, (engine::Vec3{3, 4, -car.cameraDistance}));
    auto* body = car.GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(body->centerOfMass(), car.centerOfMass->localPosition.xy());
    EXPECT_EQ(car.gameManager.get(), manager);
    EXPECT_EQ(car.EngineSoundS.get(), car.GetComponent<engine::AudioSource>());
    // The value held 1.5 s after spawning, before waitPower replaces it with 2300 or 2500.
    EXPECT_FLOAT_EQ(car.powerTemp, 1400);
    EXPECT_FLOAT_EQ(car.motorBack.maxMotorTorque, scenes::CarTable()[0].motorTorque);
    EXPECT_FALSE(car.em.enabled());
    EXPECT_FALSE(car.emSmoke.enabled());
}

TEST_F(CarRolesTest, WaitPowerAppliesTheRoleValuesAndSaysSo) {
    struct Case {
        bool ai;
        float power, maxSpeed, smokeTargetSpeed;
        const char* line;
    };
    CarController& car = CarOnGround();
    std::vector<std::string> lines;
    // The listener writes to a local vector, so it has to be removed before the test returns. The
    // loop uses EXPECT, which does not return early, so the removal is reached.
    const int listener = engine::Log::AddListener(
        [&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // The same car takes the computer's role first, so the player's row finds the 14 already
    // there.
    for (const Case& c :
         std::vector<Case>{{true, 2300, 15, 14, "Is Ai"}, {false, 2500, 22, 14, "Is Ai False"}}) {
        SCOPED_TRACE(c.line);
        lines.clear();
        car.isAI = c.ai;
        car.waitPower();
        EXPECT_FLOAT_EQ(car.powerTemp, c.power);
        EXPECT_FLOAT_EQ(car.maxSpeed, c.maxSpeed);
        EXPECT_FLOAT_EQ(car.smokeTargetSpeed, c.smokeTargetSpeed); // the player's is left as is
        EXPECT_EQ(lines, std::vector<std::string>{c.line});
    }
    engine::Log::RemoveListener(listener);
}

TEST_F(CarRolesTest, RoleSetUpWiresTheJumpOnlyForThePlayerAndSilencesComputers) {
    CarController& car = CarOnGround();
    auto* sound = car.GetComponent<engine::AudioSource>();
    car.isAI = true;
    // Neither 0 nor 1, so both results below must have been written by the role set-up.
    sound->volume = 0.5f;
    car.OnCheckLoadAi();
    EXPECT_FLOAT_EQ(sound->volume, 0);
    EXPECT_EQ(jump->onClick.ListenerCount(), 0);
    car.isAI = false;
    car.OnCheckLoadAi();
    EXPECT_FLOAT_EQ(sound->volume, 1);
    EXPECT_EQ(jump->onClick.ListenerCount(), 1);
}

TEST_F(CarRolesTest, JumpOnlyFromTheGroundThenTheButtonRestsForOneAndAHalfSeconds) {
    CarController& car = CarOnGround();
    // Wires the button to the car; without it the clicks below would reach no listener.
    car.OnCheckLoadAi();
    auto* body = car.GetComponent<engine::Rigidbody2D>();
    ASSERT_TRUE(car.isGrounded);
    ASSERT_TRUE(car.IsJump);
    const float before = body->velocity().y;
    jump->Click();
    // An impulse changes velocity by impulse / mass; taking the difference cancels any speed left
    // from settling.
    EXPECT_NEAR(body->velocity().y - before, CarController::kJumpImpulse / body->mass(), 1e-3f);
    EXPECT_FALSE(car.IsJump);
    EXPECT_FALSE(jump->enabled());
    // Looks at 1.4 s and 1.6 s, either side of the rest's end.
    h.RunRealSeconds(1.4);
    EXPECT_FALSE(jump->enabled());
    h.RunRealSeconds(0.2);
    EXPECT_TRUE(jump->enabled());

    car.gameObject().root().SetPosition({0, 20, 0});
    h.Frames(3);
    ASSERT_FALSE(car.isGrounded);
    const engine::Vec2 airborne = body->velocity();
    // The button is enabled again, but the car is in the air: the click must not start another
    // rest. No frame runs before the check, so gravity cannot change the velocity.
    jump->Click();
    EXPECT_EQ(body->velocity(), airborne);
    EXPECT_TRUE(jump->enabled());
}

// The probe reads the ground within the car's tolerance below its body; a ray that meets
// nothing at all reads as ground at (0, 0), as the race always has.
TEST_F(CarRolesTest, TheGroundProbeReadsTheGroundBelowAndAMissAsGroundAtTheOrigin) {
    struct Case {
        const char* what;
        bool ground;
        float groundTop, carAt;
        bool grounded;
    };
    for (const Case& c :
         std::vector<Case>{{"resting on it", true, 0, 1.2f, true},
                           {"high above it", true, 0, 20, false},
                           {"near the origin, ground far below", true, -10, 1, false},
                           {"near the origin, no ground", false, 0, 1, true},
                           {"far from the origin, no ground", false, 0, 20, false}}) {
        SCOPED_TRACE(c.what);
        engine::SceneObject* ground = c.ground ? &Ground(c.groundTop) : nullptr;
        engine::SceneObject& root = SpawnCar({0, c.carAt});
        CarController& car = ControllerOf(root);
        // Few frames, so the car has hardly fallen from carAt when the probe is read.
        h.Frames(2);
        EXPECT_EQ(car.isGrounded, c.grounded) << "body at " << car.gameObject().Position().y;
        h.engine.Destroy(root);
        if (ground != nullptr) {
            h.engine.Destroy(*ground);
        }
        // Lets the removals take effect, so the next row's ray cannot meet this row's ground.
        h.Frames(1);
    }
}

TEST_F(CarRolesTest, ComputerCarsDoNotJump) {
    CarController& car = CarOnGround();
    car.isAI = true;
    // A jump clears this flag and disables the button, so finding both unchanged shows that none
    // took place.
    car.IsJump = true;
    car.CheckJump();
    EXPECT_TRUE(car.IsJump);
    EXPECT_TRUE(jump->enabled());
}

TEST_F(CarRolesTest, ComputerCarStopsFromExactlyTheGoal) {
    struct Case {
        float x;
        bool stops;
    };
    CarController& car = CarOnGround();
    auto* body = car.GetComponent<engine::Rigidbody2D>();
    manager->targetDistance = 40;
    for (const Case& c : std::vector<Case>{{39.99f, false}, {40, true}, {45, true}}) {
        SCOPED_TRACE(c.x);
        // Stopping clears both values, so each row sets them again.
        car.isAI = true;
        car.maxSpeed = 15;
        body->SetPosition({c.x, body->position().y});
        // Only the car's own hook runs, so x is still exactly the row's value when it is compared
        // with the goal.
        FixedStep(car);
        EXPECT_EQ(car.isAI, !c.stops);
        EXPECT_FLOAT_EQ(car.maxSpeed, c.stops ? 0 : 15);
    }
}

TEST_F(CarRolesTest, ComputerCarDrivesToTheGoalAndComesToRestPastIt) {
    CarController& car = CarOnGround();
    manager->targetDistance = 60;
    car.isAI = true;
    // Called after isAI is set, since it picks its values by role; the other order would give the
    // player's 2500 and 22.
    car.waitPower();
    h.RunRealSeconds(20);
    EXPECT_FALSE(car.isAI);
    EXPECT_FLOAT_EQ(car.maxSpeed, 0);
    // The car rolls on after the stop, so its place is only bounded from below.
    EXPECT_GE(car.gameObject().Position().x, 60);
    EXPECT_NEAR(car.GetComponent<engine::Rigidbody2D>()->velocity().x, 0, 0.2f);
}

} // namespace
