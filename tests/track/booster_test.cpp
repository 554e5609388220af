/*
 * Runs a car or a bare pickup trigger over a boost pad in a headless engine and checks what the
 * pad writes to the car, the race and the clock at each stage. SetUp builds the scene with the pad
 * ahead of the car; DriveOntoThePad gives the game time of the pickup, and RunTo counts later
 * stages from it using the controller's own durations. The pad destroys itself when the boost
 * ends, so tests watch it through a Ref and must not use `pad` or `controller` after that.
 */
#include "items_fixture.h"

#include "race/car_input.h"
#include "race/start_point.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "scenes/items/hazard_templates.h"
#include "track/booster_controller.h"

#include "platform/physics/shape_colliders.h"
#include "platform/ui/button.h"

#include <gtest/gtest.h>

namespace {

using engine::Ref;
using engine::SceneObject;
namespace items = scenes::items;

// Values unlike the car's own, so every write shows.
constexpr items::BoostValues kPad{3300, 28, 24, 2400, 21, 19};
constexpr float kPadX = 25;
// Added to a deadline so that the frame which carries out the change has already run.
constexpr double kFrameSlack = 0.05;

class Booster : public testing_support::ItemsFixture {
protected:
    void SetUp() override {
        OpenRace();
        manager->Jump = h.engine.activeScene().CreateObject("Jump").AddComponent<engine::Button>();
        manager->targetDistance = 100000;
        Ground(0);
        // Never started, so it spawns nothing: the test hands it the car.
        SceneObject& startObject = h.engine.activeScene().CreateObject("Start");
        // Switched off before StartPoint is added, so the component is at no time on an active
        // object; `instance` is set by hand below.
        startObject.SetActive(false);
        start = &startObject.AddComponent<StartPoint>();
        StartPoint::instance = start;
        const engine::Template t = scenes::MakeCarTemplate(scenes::CarTable()[0]);
        car = h.engine.Instantiate(t, {0, 1.2f, 0}, 0).Child(0).GetComponent<CarController>();
        start->playerCar = car;
        start->isRace = true;
        // The car is created 1.2 above ground level; this gives it time to settle before the pad
        // appears.
        h.RunRealSeconds(1.5);
        pad = &Spawn([](SceneObject& o) { items::BuildBoostPad(o, kPad); },
                     {kPadX, items::kPadSize.y / 2});
        controller = pad->GetComponent<Booster_Controller>();
        // Held as Refs because the effects are destroyed before the pad is; a Ref then tests
        // false.
        particles = {controller->BoostParticle[0], controller->BoostParticle[1]};
    }

    // Gas until the pad takes the car; the game time of the pickup.
    double DriveOntoThePad() {
        car->Acceleration();
        // Slow motion is the sign of the pickup, so the time scale must be 1 on entry, or this
        // returns without running a frame.
        while (h.engine.time().timeScale == 1) {
            h.Frames(1);
        }
        return GameTime();
    }
    // `at` is an absolute game time: slow motion costs more frames but moves no deadline, and a
    // time already past runs none.
    void RunTo(double at) {
        while (GameTime() < at) {
            h.Frames(1);
        }
    }

    StartPoint* start = nullptr;
    CarController* car = nullptr;
    SceneObject* pad = nullptr;
    Booster_Controller* controller = nullptr;
    std::array<Ref<SceneObject>, 2> particles;
};

TEST_F(Booster, ComputerCarsLeaveThePadIdle) {
    const Ref<SceneObject> alive(*pad);
    for (const char* tag : testing_support::kComputerTags) {
        PassOver(Runner(tag), {kPadX, 0.6f});
        // Leaves time for a delayed reaction to show before the checks.
        h.RunRealSeconds(1);
    }
    ASSERT_TRUE(alive);
    EXPECT_EQ(h.engine.time().timeScale, 1);
    EXPECT_TRUE(start->isRace);
    EXPECT_TRUE(pad->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_TRUE(pad->Child(0).activeSelf());
    EXPECT_FALSE(particles[0]->activeSelf());
}

// Slow motion, boost, end: at each step what the pad has written, with the gas pedal held
// through the end or let go.
class BoostTimeline : public Booster, public ::testing::WithParamInterface<bool> {};

TEST_P(BoostTimeline, SlowMotionThenBoostThenTheAfterBoostValues) {
    const bool gasHeld = GetParam();
    auto& pedals = h.engine.activeScene().CreateObject("Pedals").AddComponent<CarInput>();
    pedals.carController = car;
    const Ref<SceneObject> alive(*pad);
    const float maxSpeedBefore = car->maxSpeed;
    const double picked = DriveOntoThePad();
    EXPECT_FLOAT_EQ(h.engine.time().timeScale, controller->timescaleValue);
    EXPECT_FALSE(start->isRace);
    EXPECT_TRUE(particles[0]->activeSelf() && particles[1]->activeSelf());
    EXPECT_FLOAT_EQ(car->maxSpeed, maxSpeedBefore) << "not yet";

    RunTo(picked + controller->boosterPickValue + kFrameSlack);
    EXPECT_EQ(h.engine.time().timeScale, 1);
    EXPECT_FLOAT_EQ(car->powerTemp, static_cast<float>(kPad.motorPower));
    EXPECT_FLOAT_EQ(car->maxSpeed, kPad.MaxSpeed);
    EXPECT_EQ(car->HoriTemp, 1);
    EXPECT_TRUE(car->booster->gameObject().activeSelf());
    EXPECT_TRUE(car->smoke->isPlaying() && car->wheelParticle->isPlaying());
    EXPECT_FALSE(pad->GetComponent<engine::BoxCollider2D>()->enabled());
    EXPECT_FALSE(pad->Child(0).activeSelf());
    EXPECT_EQ(pad->GetComponent<engine::AudioSource>()->playCount(), 1);
    // Both calls come before the single check, so an input still at 1 means that neither left a
    // mark.
    pedals.Brake();
    pedals.ReleaseGasBrake();
    EXPECT_EQ(car->HoriTemp, 1) << "the pedals are refused during the boost";

    // The particles' time counts from the start of the boost, not from the pickup.
    RunTo(picked + controller->boosterPickValue + Booster_Controller::kParticleSeconds +
          kFrameSlack);
    EXPECT_FALSE(particles[0] || particles[1]);
    // Set by hand because the end of the boost goes by this flag: true leaves the input at 1,
    // false at 0.
    start->IsRacePress = gasHeld;

    // The deadline is worked out before any frame runs, while the controller still exists.
    // Afterwards only the car and the start point are read.
    RunTo(picked + controller->boosterPickValue + controller->boosterLeaveValue + kFrameSlack);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(start->isRace);
    EXPECT_FLOAT_EQ(car->maxSpeed, kPad.MaxSpeedDown);
    EXPECT_FLOAT_EQ(car->powerTemp, static_cast<float>(kPad.motorPowerDown));
    EXPECT_FALSE(car->booster->gameObject().activeSelf());
    EXPECT_EQ(car->HoriTemp, gasHeld ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(GasPedal, BoostTimeline, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Held" : "LetGo"; });

// The pedals are shut while the pad drives the car; a pedal pressed then and still held when
// the pad lets go drives from there, as though pressed anew.
TEST_F(Booster, APedalHeldWhenTheBoostEndsDrives) {
    struct Case {
        const char* name;
        void (CarInput::*press)();
        float input;
    };
    const Case cases[] = {{"gas lifted and pressed again", &CarInput::Gas, 1},
                          {"brake pressed", &CarInput::Brake, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& pedals = h.engine.activeScene().CreateObject("Pedals").AddComponent<CarInput>();
        pedals.carController = car;
        // The gas is down at the pickup, so the release and the new press below both fall inside
        // the boost.
        pedals.Gas();
        const Ref<SceneObject> alive(*pad);
        const double picked = DriveOntoThePad();
        RunTo(picked + controller->boosterPickValue + kFrameSlack);
        pedals.ReleaseGasBrake();
        (pedals.*c.press)();
        // This tells most in the brake case, where an accepted press would have given -1; for gas
        // the input is 1 either way.
        EXPECT_EQ(car->HoriTemp, 1) << "refused while the pad drives";
        while (alive) {
            h.Frames(1);
        }
        // One frame more, so that the pedal still held has taken over from the pad.
        h.Frames(1);
        EXPECT_EQ(car->HoriTemp, c.input);
        EXPECT_EQ(start->IsRacePress, c.input > 0);
        // The next case needs fresh pedals, no input and no press flag.
        h.engine.Destroy(pedals.gameObject());
        car->GasBrakeRelease();
        start->IsRacePress = false;
        // The old pad is gone, so a new one is put 15 ahead of wherever the car has got to.
        // `particles` still refers to the first pad's effects, which this test does not read.
        pad = &Spawn([](SceneObject& o) { items::BuildBoostPad(o, kPad); },
                     {car->gameObject().Position().x + 15, items::kPadSize.y / 2});
        controller = pad->GetComponent<Booster_Controller>();
    }
}

TEST_F(Booster, TheCarDrivesOnAfterTheBoost) {
    const Ref<SceneObject> alive(*pad);
    DriveOntoThePad();
    while (alive) {
        h.Frames(1);
    }
    // An end of boost without the press flag leaves the input at 0, so the gas is pressed anew.
    start->IsRacePress = true;
    car->Acceleration();
    const float x = car->gameObject().Position().x;
    h.RunRealSeconds(2);
    // More than 20 units in 2 seconds means an average above 10 units a second.
    EXPECT_GT(car->gameObject().Position().x, x + 20);
    EXPECT_LE(car->speed, kPad.MaxSpeedDown + 1);
    EXPECT_GT(car->speed, 10);
}

// The speed the pad writes is seen only until the car next measures its own.
TEST_F(Booster, StartAndEndWriteTheCurrentSpeedWithOrWithoutTheCarsBoostEffect) {
    // The order matters: the second round clears the car's effect, and nothing puts it back.
    for (bool withEffect : {true, false}) {
        SCOPED_TRACE(withEffect ? "with its boost effect" : "without one");
        if (!withEffect) {
            car->booster = nullptr;
        }
        // Called directly, with no frame run before the checks, so the car has had no chance to
        // measure its speed again.
        controller->boostPlay();
        EXPECT_FLOAT_EQ(car->speed, kPad.speed);
        EXPECT_FLOAT_EQ(car->powerTemp, static_cast<float>(kPad.motorPower));
        EXPECT_FLOAT_EQ(car->maxSpeed, kPad.MaxSpeed);
        EXPECT_TRUE(car->smoke->isPlaying());
        controller->BoostStop();
        EXPECT_FLOAT_EQ(car->speed, kPad.speedDown);
        EXPECT_FLOAT_EQ(car->maxSpeed, kPad.MaxSpeedDown);
    }
}

TEST_F(Booster, ResumingDuringTheSlowMotionKeepsTheBoostOnGameTime) {
    const double picked = DriveOntoThePad();
    // Gets a little way into the slow motion, so that the resume comes before the boost.
    h.Frames(2);
    h.engine.time().timeScale = 1; // the pause menu's resume
    while (car->powerTemp != static_cast<float>(kPad.motorPower)) {
        h.Frames(1);
    }
    // The wait is the same in game time although part of it ran at full speed.
    EXPECT_NEAR(GameTime() - picked, controller->boosterPickValue, kFrameSlack);
}

} // namespace
