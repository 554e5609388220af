/*
 * Sets a car's speed by hand, runs one update of the pedal input and checks the speed text and the
 * needle. Two switches decide what gets through: isRace opens the pedals and the static
 * isReadCarData starts the needle. The fixture turns both on, and the last two tests each turn one
 * off.
 */
#include "support/headless.h"

#include "race/car_input.h"
#include "race/speed_meter_controller.h"
#include "race/start_point.h"
#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

namespace {

struct InputHooks : CarInput {
    // Naming Update through the derived struct gives access to a protected member, while the
    // pointer still has the type of a CarInput member. It can therefore be called on a plain
    // CarInput, which is what the fixture creates.
    static void Frame(CarInput& input) { (input.*(&InputHooks::Update))(); }
};

// The pedals and read-outs on a car whose speed is set by hand; the frame update is called
// alone so nothing else moves the speed.
class SpeedReadoutTest : public ::testing::Test {
protected:
    SpeedReadoutTest() {
        engine::Scene& scene = h.engine.activeScene();
        start = &scene.CreateObject("StartPoint").AddComponent<StartPoint>();
        engine::SceneObject& body = scene.CreateObject("Body");
        body.tag = "Car";
        car = &body.AddComponent<CarController>();
        engine::SceneObject& hud = scene.CreateObject("HUD");
        needle = &hud.AddChild("Needle");
        meter = &hud.AddComponent<SpeedMeter_Controller>();
        meter->needleTransform = needle;
        text = &hud.AddComponent<engine::Text>();
        input = &hud.AddComponent<CarInput>();
        input->SpeedMeter_Controller = *meter;
        input->SpeedText = *text;
        input->carController = *car;
        start->isRace = true;
        StartPoint::isReadCarData = true;
    }
    // The flag is static and outlives the fixture, so it is cleared for whichever test runs next.
    ~SpeedReadoutTest() override { StartPoint::isReadCarData = false; }

    testing_support::HeadlessEngine h;
    StartPoint* start = nullptr;
    CarController* car = nullptr;
    engine::SceneObject* needle = nullptr;
    SpeedMeter_Controller* meter = nullptr;
    engine::Text* text = nullptr;
    CarInput* input = nullptr;
};

// One scale for both read-outs: the speed along the heading in km/h, whatever the pedals say;
// the needle turns clockwise by its size, up to the end of the dial.
TEST_F(SpeedReadoutTest, BothReadoutsShowTheSpeedAlongTheHeadingInKmh) {
    enum class Pedal { Gas, Brake, None };
    struct Case {
        const char* name;
        Pedal pedal;
        float forward; // along the heading
        float speed;   // the car's signed speed, which the read-outs leave alone
        const char* shown;
        float needle;
    };
    // The text is m/s times 3.6, rounded: 22 gives 79.2 and "79", -8 gives -28.8 and "-29". The
    // needle turns two degrees per km/h, so 79.2 becomes -158.4, and 144 would be -288 but stops
    // at -270. Reversing turns it the same way as driving on.
    const Case cases[] = {
        {"top speed under gas", Pedal::Gas, 22, 22, "79", -158.4f},
        {"top speed coasting", Pedal::None, 22, 22, "79", -158.4f},
        {"braking while rolling on", Pedal::Brake, 10, -10, "36", -72},
        {"rolling after the brake", Pedal::None, 2.5f, 2.5f, "9", -18},
        {"reversing", Pedal::Brake, -8, -8, "-29", -57.6f},
        {"boosted past the dial", Pedal::Gas, 40, 40, "144", -270},
        {"at rest", Pedal::None, 0, 0, "0", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Lets go of the pedal from the case before, since all cases use one input.
        input->ReleaseGasBrake();
        if (c.pedal == Pedal::Gas) {
            input->Gas();
        } else if (c.pedal == Pedal::Brake) {
            input->Brake();
        }
        // Written after the pedal calls, so nothing those do to the speeds can reach the update.
        // While braking the two differ in sign, 10 and -10, and the read-outs must follow
        // forwardSpeed.
        car->forwardSpeed = c.forward;
        car->speed = c.speed;
        InputHooks::Frame(*input);
        EXPECT_EQ(text->text, c.shown);
        EXPECT_NEAR(needle->Rotation(), c.needle, 1e-3f);
        // mspeed stays in metres per second and keeps its sign; only the text and the needle are
        // converted.
        EXPECT_FLOAT_EQ(input->mspeed, c.forward);
    }
}

TEST_F(SpeedReadoutTest, TheNeedleWaitsForTheStartSequence) {
    StartPoint::isReadCarData = false;
    input->Gas();
    car->speed = 20;
    // 20 m/s is 72 km/h and would turn the needle to -144, so a reading of 0 shows that it is
    // being held.
    car->forwardSpeed = 20;
    InputHooks::Frame(*input);
    EXPECT_FLOAT_EQ(needle->Rotation(), 0);
}

TEST_F(SpeedReadoutTest, PedalsAreRefusedUntilTheRaceOpens) {
    start->isRace = false;
    input->Gas();
    EXPECT_EQ(car->HoriTemp, 0);
    EXPECT_FALSE(start->IsRacePress);
    EXPECT_FALSE(input->isSpeedUp);
    // Set by hand because the refused Gas above could not set it; the release is then tested with
    // the race still closed.
    start->IsRacePress = true;
    input->ReleaseGasBrake();
    EXPECT_FALSE(start->IsRacePress) << "a release clears the held flag in every case";
    start->isRace = true;
    input->Gas();
    EXPECT_EQ(car->HoriTemp, 1);
    EXPECT_TRUE(start->IsRacePress);
}

} // namespace
