/*
 * Works the pedals on Track1 and compares the car's physical speed with the number and the needle
 * that the player sees. The fixture waits until the car data has been read, then keeps plain
 * pointers to the car and both readouts. Speed is measured along the car's heading, so reversing
 * counts as negative. One test backs into the wall behind the start, the other checks both
 * readouts frame by frame while pedals are held and let go.
 */
#include "race_fixture.h"

#include "scenes/levels/level_table.h"
#include "state/controls.h"

#include "platform/physics/rigidbody2d.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using testing_support::RaceFixture;

// Reversing is held to 40 % of the forward cap.
constexpr float kReverseCap = 0.4f * CarController::kPlayerMaxSpeed;
// The motor needs a moment to answer the cap, as it does going forward.
constexpr float kCapSlack = 1.5f;
constexpr float kKmhPerMetrePerSecond = 3.6f;
constexpr float kNeedleDegreesPerKmh = 2;
constexpr float kNeedleFullScaleKmh = 135;

class RaceSpeedTest : public RaceFixture {
protected:
    RaceSpeedTest() {
        // The flag is static and may still be set by an earlier race. Without clearing it the wait
        // below could end at once, before this race has read its car data.
        StartPoint::isReadCarData = false;
        Store().SetInt(keys::currentTrack, 1);
        Open("Track1");
        RunUntil([] { return StartPoint::isReadCarData; });
        car = StartPoint::instance->playerCar.get();
        number = Find("Speed")->GetComponent<engine::Text>();
        needle = Find("Needle");
    }

    // Metres per second along the car's heading, forward positive.
    float ForwardSpeed() const {
        const engine::Vec2 v = car->GetComponent<engine::Rigidbody2D>()->velocity();
        // The car's local x axis turned by its rotation is a unit vector, so the dot product below
        // gives the speed along it and leaves out sideways motion.
        const engine::Vec2 heading = engine::Rotate({1, 0}, car->gameObject().Rotation());
        return v.x * heading.x + v.y * heading.y;
    }
    // Reads the leading whole number of the text, sign included; std::stoi throws if the text does
    // not begin with one.
    int Number() const { return std::stoi(number->text); }
    float Needle() const { return needle->Rotation(); }
    float X() const { return car->gameObject().Position().x; }

    CarController* car = nullptr;
    engine::Text* number = nullptr;
    engine::SceneObject* needle = nullptr;
};

TEST_F(RaceSpeedTest, ReversingStopsAtTheWallBehindTheStartWithSaneReadouts) {
    ASSERT_TRUE(Hold(std::string(controls::Brake)));
    float fastestBack = 0;
    float lowest = car->gameObject().Position().y;
    for (int frame = 0; frame < 60 * 20; ++frame) {
        h.Frames(1);
        fastestBack = std::min(fastestBack, ForwardSpeed());
        lowest = std::min(lowest, car->gameObject().Position().y);
        ASSERT_LE(Number(), 0) << "at x " << X();
        // The slack of 1.5 m/s allows 5.4 km/h beyond the reverse cap.
        ASSERT_GE(Number(), -(kReverseCap + kCapSlack) * kKmhPerMetrePerSecond) << "at x " << X();
        ASSERT_LE(Needle(), 0) << "the needle never turns back past its rest";
        // Full scale is 2 * 135, so the needle may turn to -270 degrees at most.
        ASSERT_GE(Needle(), -kNeedleDegreesPerKmh * kNeedleFullScaleKmh);
    }
    EXPECT_LT(fastestBack, -0.75f * kReverseCap) << "the car does reverse";
    EXPECT_GT(fastestBack, -(kReverseCap + kCapSlack));
    EXPECT_GT(lowest, -1) << "the ground goes on to the wall";
    EXPECT_GT(X(), scenes::kTrackStartX);
    EXPECT_LT(X(), scenes::kTrackStartX + 8) << "the car reached the wall";
    EXPECT_NEAR(ForwardSpeed(), 0, 0.5f) << "and rests against it";
    EXPECT_EQ(Number(), 0);
}

// Read at the frame update, so a frame shows the speed the car had at the end of the frame
// before: the same km/h in the number and the needle, whichever pedal is held.
TEST_F(RaceSpeedTest, TheNumberAndTheNeedleShowTheSpeedAlongTheHeadingInKmh) {
    struct Phase {
        const char* pedal; // none: no pedal held
        float seconds;
    };
    const std::string gas(controls::Gas);
    const std::string brake(controls::Brake);
    const Phase phases[] = {{gas.c_str(), 4}, {nullptr, 1.5f}, {brake.c_str(), 0.6f}, {nullptr, 2}};
    for (const Phase& phase : phases) {
        SCOPED_TRACE(phase.pedal != nullptr ? phase.pedal : "no pedal");
        if (phase.pedal != nullptr) {
            ASSERT_TRUE(Hold(phase.pedal));
        }
        for (int frame = 0; frame < static_cast<int>(phase.seconds * 60); ++frame) {
            // Taken before the frame runs, because the readouts of a frame show the speed from the
            // end of the previous one.
            const float kmh = ForwardSpeed() * kKmhPerMetrePerSecond;
            h.Frames(1);
            // The number is whole, so rounding alone can put it 0.5 away from the true speed.
            ASSERT_NEAR(Number(), kmh, 0.51f) << "at x " << X();
            // The needle has no sign: 50 km/h forward or backward gives -100 degrees, and 160 km/h
            // is held at 135, which gives -270.
            const float shown = std::min(std::fabs(kmh), kNeedleFullScaleKmh);
            ASSERT_NEAR(Needle(), -kNeedleDegreesPerKmh * shown, 0.01f) << "at x " << X();
        }
        Lift();
    }
    EXPECT_GT(ForwardSpeed(), 1) << "the brake was let go while the car still rolled forward";
}

} // namespace
