/*
 * Checks the car's motor ramp, dust and smoke, speed reading and engine pitch. Tests write inputs
 * and state straight into a settled car and call one hook or method, since whole frames would let
 * LateUpdate replace the speed they set. Gas drives the motor toward negative speeds and the brake
 * toward positive ones, while the car's speed reads negative under the brake. Expected ramps come
 * from Ease, which has its own test first.
 */
#include "vehicle/car_fixture.h"

#include "vehicle/ease.h"

using testing_support::CarFixture;

namespace {

constexpr float kStep = engine::Time::fixedDeltaTime;
constexpr float kPower = 2500;
constexpr float kCap = 22;
// Differs from the targets used below (-2500, 0 and 2500), so a ramp and an untouched motor give
// different results.
constexpr float kStartMotor = -800;

class MotorRampTest : public CarFixture {};

TEST(EaseTest, MovesByTheClampedShareOfTheGap) {
    struct Case {
        float x, target, rate, dt, expected;
    };
    // The first case closes a share of 1.4 * 0.02 = 0.028 of a gap of 10, which is 0.28.
    for (const Case& c : std::vector<Case>{{0, 10, 1.4f, 0.02f, 0.28f},
                                           {5, -5, 3, 0.02f, 5 - 10 * 0.06f},
                                           {2, 8, 100, 0.5f, 8},  // share capped at 1
                                           {2, 8, -1, 0.02f, 2}}) // negative share is 0
    {
        EXPECT_FLOAT_EQ(Ease(c.x, c.target, c.rate, c.dt), c.expected);
    }
}

TEST_F(MotorRampTest, EveryBranchRampsTowardItsTargetOnlyOnTheGround) {
    struct Case {
        const char* name;
        float axis;
        float input; // HoriTemp
        bool grounded;
        float speed;
        float maxSpeed;
        float target;
        float rate;
    };
    // With a step of 0.02 s, gas takes -800 to -800 - 1700 * 0.028 = -847.6, coasting to -795.2
    // and reversing past the cap to -752. Exactly at the cap the motor still drives; just above it
    // the target falls to 0. In the air a rate of 0 makes Ease return the start value, meaning
    // that the motor is left alone.
    const std::vector<Case> cases = {
        {"gas pedal", 0, 1, true, 5, kCap, -kPower, 1.4f},
        {"gas key", 0.5f, 0, true, 5, kCap, -kPower, 1.4f},
        {"gas at exactly the cap", 0, 1, true, kCap, kCap, -kPower, 1.4f},
        {"gas above the cap", 0, 1, true, kCap + 0.01f, kCap, 0, 1.4f},
        {"gas with no top speed", 0, 1, true, 3, 0, 0, 1.4f},
        {"brake while rolling forward", 0, -1, true, -5, kCap, kPower, 1.4f},
        {"brake key", -0.3f, 0, true, -5, kCap, kPower, 1.4f},
        {"reverse at exactly the cap", 0, -1, true, -kCap, kCap, kPower, 1.4f},
        {"reverse past the cap", 0, -1, true, -kCap - 0.01f, kCap, 0, 3},
        {"brake with no top speed", 0, -1, true, -3, 0, 0, 3},
        {"coasting", 0, 0, true, 10, kCap, 0, 0.3f},
        {"gas in the air", 0, 1, false, 5, kCap, kStartMotor, 0},
        {"brake in the air", 0, -1, false, -5, kCap, kStartMotor, 0},
        {"coasting in the air", 0, 0, false, 10, kCap, kStartMotor, 0},
    };
    CarController& car = CarOnGround();
    // Mobile mode keeps the keyboard from overwriting HoriTemp, so pedal and axis can be set
    // apart.
    car.isMobile = true;
    car.powerTemp = kPower;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        input.SetAxis(engine::kHorizontalAxis, c.axis);
        car.HoriTemp = c.input;
        car.isGrounded = c.grounded;
        car.speed = c.speed;
        car.maxSpeed = c.maxSpeed;
        car.motorBack.motorSpeed = kStartMotor;
        FixedStep(car);
        const float expected = Ease(kStartMotor, c.target, c.rate, kStep);
        EXPECT_FLOAT_EQ(car.motorBack.motorSpeed, expected);
        EXPECT_FLOAT_EQ(car.motorWheel->motor().motorSpeed, expected);
        EXPECT_FLOAT_EQ(car.motorWheel->motor().maxMotorTorque, car.motorBack.maxMotorTorque);
        EXPECT_EQ(car.IsJump, c.grounded);
    }
}

// Backwards the motor is given up past 40 % of the forward cap, measured along the heading, so
// a brake at speed still brakes.
TEST_F(MotorRampTest, ReversingIsHeldToAShareOfTheForwardCap) {
    struct Case {
        const char* name;
        float forward;
        float target;
        float rate;
    };
    // 0.4 * 22 is 8.8, so the first two cases sit at -8.7 and -8.9, far inside the full cap of 22.
    constexpr float kReverseCap = 0.4f * kCap;
    const Case cases[] = {
        {"reversing under the cap", -(kReverseCap - 0.1f), kPower, 1.4f},
        {"reversing past the cap", -(kReverseCap + 0.1f), 0, 3},
        {"braking from speed", 15, kPower, 1.4f},
    };
    CarController& car = CarOnGround();
    car.isMobile = true;
    car.powerTemp = kPower;
    car.maxSpeed = kCap;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car.HoriTemp = -1;
        car.isGrounded = true;
        // Under the brake, speed is negative whichever way the car rolls: braking from 15 and
        // reversing at 15 both read -15. forwardSpeed tells them apart, which is why it is set as
        // well.
        car.speed = -std::fabs(c.forward);
        car.forwardSpeed = c.forward;
        car.motorBack.motorSpeed = kStartMotor;
        FixedStep(car);
        EXPECT_FLOAT_EQ(car.motorBack.motorSpeed, Ease(kStartMotor, c.target, c.rate, kStep));
    }
}

TEST_F(MotorRampTest, RampsReachTheirTargetsOverTime) {
    CarController& car = CarOnGround();
    car.isMobile = true;
    car.powerTemp = kPower;
    car.maxSpeed = kCap;
    car.motorBack.motorSpeed = 0;
    car.HoriTemp = 1;
    for (int i = 0; i < 250; ++i) { // five seconds of steps
        // Set again before each step so that the same gas branch runs for all 250.
        car.isGrounded = true;
        car.speed = 0;
        FixedStep(car);
    }
    // Each step leaves 0.972 of the gap, so after 250 steps about 2 of the 2500 remain and the
    // motor stands near -2498.
    EXPECT_NEAR(car.motorBack.motorSpeed, -kPower * (1 - std::pow(1 - 1.4f * kStep, 250.0f)), 1);
    car.HoriTemp = 0;
    const float before = car.motorBack.motorSpeed;
    FixedStep(car);
    EXPECT_FLOAT_EQ(car.motorBack.motorSpeed, before * (1 - 0.3f * kStep));
}

TEST_F(MotorRampTest, DustAndSmokeFollowGasAndSpeed) {
    struct Case {
        const char* name;
        float input;
        bool grounded;
        float speed;
        bool dustBefore;
        bool dust;
        bool smoke;
    };
    // Dust starts with gas on the ground at a speed of 2 and is off at 5 or in the air. Smoke goes
    // with gas below smokeTargetSpeed, so it stays on in the air and stops at 25. Releasing the
    // gas ends the smoke but leaves the dust as it was.
    const std::vector<Case> cases = {
        {"pulling away", 1, true, 2, false, true, true},
        {"gas at speed", 1, true, 5, true, false, true},
        {"gas in the air", 1, false, 2, true, false, true},
        {"gas fast", 1, true, 25, true, false, false},
        {"released while dusting", 0, true, 2, true, true, false},
        {"brake", -1, true, -2, false, false, false},
    };
    CarController& car = CarOnGround();
    car.isMobile = true;
    car.smokeTargetSpeed = 21;
    ASSERT_TRUE(car.useSmoke);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        car.HoriTemp = c.input;
        car.isGrounded = c.grounded;
        car.speed = c.speed;
        car.em.SetEnabled(c.dustBefore);
        // A far-off marker: the emitter is found elsewhere afterwards only if the step moved it,
        // which is expected for dust under gas.
        car.wheelParticle->gameObject().SetPosition({-50, -50, 0});
        FixedStep(car);
        EXPECT_EQ(car.em.enabled(), c.dust);
        EXPECT_EQ(car.wheelParticle->emission().enabled, c.dust);
        EXPECT_EQ(car.emSmoke.enabled(), c.smoke);
        const bool moved = car.wheelParticle->gameObject().Position().x != -50;
        EXPECT_EQ(moved, c.dust && c.input > 0);
        if (moved) {
            EXPECT_EQ(car.wheelParticle->gameObject().Position(), car.particlePosition->Position());
        }
    }
}

TEST_F(MotorRampTest, KeyboardOverwritesThePedalUnlessMobile) {
    CarController& car = CarOnGround();
    input.SetAxis(engine::kHorizontalAxis, -0.5f);
    for (bool mobile : {false, true}) {
        SCOPED_TRACE(mobile);
        car.isMobile = mobile;
        car.HoriTemp = 1;
        FixedStep(car);
        EXPECT_FLOAT_EQ(car.HoriTemp, mobile ? 1 : -0.5f);
    }
}

TEST_F(MotorRampTest, SpeedIsTheBodysAndItsSignFollowsTheBrake) {
    struct Case {
        float axis;
        float input;
        float expected;
    };
    CarController& car = CarOnGround();
    auto* body = car.GetComponent<engine::Rigidbody2D>();
    for (const Case& c : std::vector<Case>{{0, 0, 5}, {0, 1, 5}, {0, -1, -5}, {-0.2f, 0, -5}}) {
        input.SetAxis(engine::kHorizontalAxis, c.axis);
        car.HoriTemp = c.input;
        // The length of (3, 4) is 5; the sign comes from the brake, by pedal or key, and not from
        // the direction of travel.
        body->SetVelocity({3, 4});
        testing_support::CarHooks::Late(car);
        EXPECT_FLOAT_EQ(car.speed, c.expected);
    }
}

TEST_F(MotorRampTest, EnginePitchEasesTowardTheInputWithinItsRange) {
    struct Case {
        float input;
        bool ai;
        float target; // NaN: the pitch is left alone
    };
    CarController& car = CarOnGround();
    car.isMobile = true;
    // The pitch methods are called outside a frame, so the time step they scale by is set here.
    h.engine.time().deltaTime = kStep;
    auto* sound = car.GetComponent<engine::AudioSource>();
    ASSERT_EQ(car.EngineSoundS.get(), sound);
    for (const Case& c : std::vector<Case>{{1, false, 2.4f},
                                           {0.5f, false, 1.5f},
                                           {0, false, 1},
                                           {-1, false, 1},
                                           {1, true, NAN}}) {
        SCOPED_TRACE(c.input);
        car.isAI = c.ai;
        car.HoriTemp = c.input;
        // 1.8 lies between the targets, so the pitch is seen both rising and falling. Full gas
        // gives 1.8 + 0.6 * 0.1 = 1.86 after one step, and 200 more steps close the rest of the
        // gap.
        sound->pitch = 1.8f;
        car.EngineSoundMobile();
        const float oneStep = std::isnan(c.target) ? 1.8f : Ease(1.8f, c.target, 5, kStep);
        EXPECT_FLOAT_EQ(sound->pitch, oneStep);
        for (int i = 0; i < 200; ++i) {
            car.EngineSoundMobile();
        }
        EXPECT_NEAR(sound->pitch, std::isnan(c.target) ? 1.8f : c.target, 1e-3f);
    }
    // The last case left isAI on. From a pitch of 2, one step of EngineSoundMin gives 1.972.
    car.isAI = false;
    sound->pitch = 2;
    car.EngineSoundMin();
    EXPECT_FLOAT_EQ(sound->pitch, 2 - 1.4f * kStep);
}

} // namespace
