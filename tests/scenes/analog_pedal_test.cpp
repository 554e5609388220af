// A pedal pressed partway drives partway: the motor's target follows a pad trigger's travel
// (and, with the player's option, a finger's place up the pedal), and a full press drives
// exactly as the plain pedal always has.

#include "drive_fixture.h"
#include "race_fixture.h"

#include "state/controls.h"

#include "platform/input/control_bindings.h"
#include "platform/input/input.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using testing_support::DriveFixture;
using testing_support::RaceFixture;

constexpr float kTopSpeed = CarController::kPlayerMaxSpeed;

// The speed after each physics step of `seconds` of driving: frames that ran no step repeat
// the last speed and are left out (the standing start too), so runs that start at another
// phase of the step compare.
std::vector<float> SpeedsFor(testing_support::HeadlessEngine& h, const CarController& car,
                             float seconds) {
    const size_t steps = static_cast<size_t>(seconds * 50);
    std::vector<float> speeds;
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && speeds.size() < steps; ++frame) {
        h.Frames(1);
        if (speeds.empty() ? car.speed != 0 : speeds.back() != car.speed) {
            speeds.push_back(car.speed);
        }
    }
    return speeds;
}

float Top(const std::vector<float>& speeds) {
    return speeds.empty() ? 0 : *std::max_element(speeds.begin(), speeds.end());
}

class AnalogTravelOnTheFlatTest : public DriveFixture {};

TEST_F(AnalogTravelOnTheFlatTest, HalfTravelHoldsALowerTopSpeedAndFullTravelDrivesAsThePedal) {
    Terrain(Flat(800));
    struct Case {
        float travel; // negative: the plain pedal, travel never touched
        std::vector<float> speeds;
    };
    Case cases[] = {{-1, {}}, {1, {}}, {0.5f, {}}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.travel);
        CarController& car = CarOnTrack(0);
        h.RunRealSeconds(1);
        car.Acceleration();
        if (c.travel >= 0) {
            car.pedalTravel = c.travel;
        }
        c.speeds = SpeedsFor(h, car, 9);
        h.engine.Destroy(car.gameObject().root());
        h.Frames(1);
    }
    const std::vector<float>& plain = cases[0].speeds;
    EXPECT_GE(Top(plain), kTopSpeed - 0.5f) << "the plain pedal reaches the top speed";
    EXPECT_EQ(cases[1].speeds, plain) << "full travel is the plain pedal, step by step";
    EXPECT_LT(Top(cases[2].speeds), 0.7f * Top(plain));
    EXPECT_GT(Top(cases[2].speeds), 0.3f * Top(plain)) << "half travel still drives";
}

// The race's own pedals, pressed by a finger and by the game's pad bindings.
class AnalogPedalRaceTest : public RaceFixture {
protected:
    // A fresh race on track 1, run until its pedals open.
    CarController& Race() {
        StartPoint::isReadCarData = false;
        Store().SetInt(keys::currentTrack, 1);
        Open("Track1");
        EXPECT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
        return *StartPoint::instance->playerCar;
    }
    // The speeds of 5 s of driving with the gas held by `press`, released after.
    std::vector<float> Drive(const std::function<void()>& press,
                             const std::function<void()>& release) {
        CarController& car = Race();
        press();
        std::vector<float> speeds = SpeedsFor(h, car, 5);
        travel = car.pedalTravel;
        release();
        return speeds;
    }
    // Races differ a little after a while (the opponents start at another phase of the physics
    // step), so two drives match closely rather than to the bit; the flat test above shows
    // the bits.
    static void ExpectSameDrive(const std::vector<float>& a, const std::vector<float>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) {
            ASSERT_NEAR(a[i], b[i], 0.05f) << "step " << i;
        }
    }
    std::vector<float> DriveByTrigger(float raw) {
        return Drive([&] { bindings.PadTravel(engine::PadInput::RightTrigger, raw); },
                     [&] { bindings.PadTravel(engine::PadInput::RightTrigger, 0); });
    }
    // A finger on the gas pedal, `up` of its height above its bottom edge.
    std::vector<float> DriveByFinger(float up) {
        return Drive(
            [&, up] {
                engine::SceneObject* gas = Find(std::string(controls::Gas));
                ASSERT_NE(gas, nullptr);
                const engine::UiElement* e = ui.layout().Find(*gas);
                ASSERT_NE(e, nullptr);
                const engine::Vec2 at{e->rect.Centre().x, e->rect.max.y - up * e->rect.Size().y};
                ui.pointers().Down(kFinger, at);
            },
            [&] { Lift(); });
    }
    // The gas held by its first key, through the game's key bindings.
    std::vector<float> DriveByKey() {
        const auto stroke = [&](bool down) {
            if (down) {
                input.PressKey(engine::Key::Right);
            } else {
                input.ReleaseKey(engine::Key::Right);
            }
            input.BeginFrame();
            bindings.OnFrameBegin();
        };
        return Drive([&] { stroke(true); }, [&] { stroke(false); });
    }

    float travel = 0; // the car's pedal travel at the end of the last drive
    engine::Input input;
    engine::ControlBindings bindings{input, ui, controls::Bindings()};
};

TEST_F(AnalogPedalRaceTest, ATriggerDrivesAsFarAsItIsPressed) {
    const std::vector<float> pedal =
        Drive([&] { ASSERT_TRUE(Hold(std::string(controls::Gas))); }, [&] { Lift(); });
    EXPECT_GT(Top(pedal), 10) << "the pedal drives";
    ExpectSameDrive(DriveByTrigger(1), pedal);
    EXPECT_EQ(travel, 1.0f) << "a full trigger drives the car exactly as the pedal";
    ExpectSameDrive(DriveByTrigger(0.97f), pedal);
    EXPECT_EQ(travel, 1.0f) << "the end of the trigger's travel counts as full";
    const std::vector<float> half = DriveByTrigger(0.5f);
    EXPECT_LT(Top(half), 0.8f * Top(pedal));
    EXPECT_GT(Top(half), 0.2f * Top(pedal));
    EXPECT_LT(Top(DriveByTrigger(0.04f)), 1) << "the dead zone presses nothing";
}

TEST_F(AnalogPedalRaceTest, AFingerLowOnThePedalDrivesPartwayOnlyWithTheOption) {
    const std::vector<float> full = DriveByFinger(0.5f);
    ExpectSameDrive(DriveByFinger(0.2f), full);
    EXPECT_EQ(travel, 1.0f) << "without the option every press is a full one";
    Store().SetInt(keys::PedalTravel, keys::On);
    ExpectSameDrive(DriveByFinger(0.98f), full);
    EXPECT_EQ(travel, 1.0f) << "the top of the pedal is a full press";
    EXPECT_LT(Top(DriveByFinger(0.3f)), 0.8f * Top(full));
    ExpectSameDrive(DriveByKey(), full);
    EXPECT_EQ(travel, 1.0f) << "a key stays a full press with the option";
}

} // namespace
