#include "support/headless.h"

#include "race/car_input.h"
#include "race/speed_meter_controller.h"
#include "race/start_point.h"
#include "vehicle/car_controller.h"

#include <gtest/gtest.h>

namespace {

struct InputHooks : CarInput {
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
    ~SpeedReadoutTest() override { StartPoint::isReadCarData = false; }

    testing_support::HeadlessEngine h;
    StartPoint* start = nullptr;
    CarController* car = nullptr;
    engine::SceneObject* needle = nullptr;
    SpeedMeter_Controller* meter = nullptr;
    engine::Text* text = nullptr;
    CarInput* input = nullptr;
};

TEST_F(SpeedReadoutTest, TheNumberRoundsHalvesToEven) {
    struct Case {
        float speed;
        bool gas;
        const char* shown;
    };
    const Case cases[] = {
        {2.5f, true, "12"},  // 12.5
        {1.5f, true, "8"},   // 7.5
        {1.5f, false, "10"}, // 10.5
        {2.5f, false, "18"}, // 17.5
        {3.1f, true, "16"},  // 15.5
        {0, false, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        c.gas ? input->Gas() : input->ReleaseGasBrake();
        car->speed = c.speed;
        InputHooks::Frame(*input);
        EXPECT_EQ(text->text, c.shown);
    }
}

TEST_F(SpeedReadoutTest, TheNeedleTurnsFourDegreesPerUnitClockwise) {
    struct Case {
        float speed;
        float rotation;
    };
    const Case cases[] = {{20, -80}, {25, -100}, {0, 0}, {22, -88}};
    input->Gas();
    for (const Case& c : cases) {
        car->speed = c.speed;
        InputHooks::Frame(*input);
        EXPECT_FLOAT_EQ(needle->Rotation(), c.rotation) << c.speed;
    }
}

TEST_F(SpeedReadoutTest, BrakingLeavesTheNeedleCounterClockwiseUntilGas) {
    input->Gas();
    car->speed = 10;
    InputHooks::Frame(*input);
    input->ReleaseGasBrake();
    input->Brake();
    car->speed = -10;
    InputHooks::Frame(*input);
    EXPECT_FLOAT_EQ(needle->Rotation(), 40);
    EXPECT_EQ(text->text, "-70");
    input->ReleaseGasBrake();
    car->speed = -3;
    InputHooks::Frame(*input);
    EXPECT_FLOAT_EQ(needle->Rotation(), 40) << "no forward speed shown: the needle stays";
    EXPECT_TRUE(input->isSpeedDown);
}

TEST_F(SpeedReadoutTest, TheNeedleWaitsForTheStartSequence) {
    StartPoint::isReadCarData = false;
    input->Gas();
    car->speed = 20;
    InputHooks::Frame(*input);
    EXPECT_FLOAT_EQ(needle->Rotation(), 0);
}

TEST_F(SpeedReadoutTest, PedalsAreRefusedUntilTheRaceOpens) {
    start->isRace = false;
    input->Gas();
    EXPECT_EQ(car->HoriTemp, 0);
    EXPECT_FALSE(start->IsRacePress);
    EXPECT_FALSE(input->isSpeedUp);
    start->IsRacePress = true;
    input->ReleaseGasBrake();
    EXPECT_FALSE(start->IsRacePress) << "a release clears the held flag in every case";
    start->isRace = true;
    input->Gas();
    EXPECT_EQ(car->HoriTemp, 1);
    EXPECT_TRUE(start->IsRacePress);
}

} // namespace
