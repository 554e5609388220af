/*
 * Puts each car of the car table on generated ground and checks how it drives: the time to top
 * speed, a climb from rest, jumps, recovery from a tilt and the speed its wheels can carry. A test
 * builds its terrain once, then goes through the cars, placing one, driving or tipping it, and
 * destroying its root before the next. The waiting is done by SecondsUntil, whose result is empty
 * when the condition is not met within the given limit. Measured figures are printed through
 * Report, so they can be compared between passing runs too.
 */
#include "scenes/drive_fixture.h"

#include "vehicle/euler_get.h"

#include <iostream>

using testing_support::DriveFixture;

namespace {

constexpr float kTopSpeed = CarController::kPlayerMaxSpeed;

class DrivingFeelTest : public DriveFixture {
protected:
    static int CarCount() { return static_cast<int>(scenes::CarTable().size()); }
    static const std::string& Name(int i) { return scenes::CarTable()[i].name; }
    // Turns the whole car about its body's middle and lifts it, as a crash would leave it; the
    // root keeps its rotation, as in a race.
    static void Tip(CarController& car, float degrees, float lift) {
        // Read once before the loop, because the body moves along with the other parts. Every part
        // turns about this one fixed point, so a wheel 1 m from the middle is still 1 m from it
        // afterwards, apart from the common lift.
        const engine::Vec2 middle = car.gameObject().Position().xy();
        engine::SceneObject& root = car.gameObject().root();
        for (int i = 0; i < root.ChildCount(); ++i) {
            engine::SceneObject& part = root.Child(i);
            const engine::Vec2 at = middle + engine::Rotate(part.Position().xy() - middle, degrees);
            part.SetPosition({at.x, at.y + lift, 0});
            part.SetRotation(part.Rotation() + degrees);
        }
    }
    static void Report(int i, const char* what, float value) {
        std::cout << "[feel] " << Name(i) << ": " << what << " " << value << "\n";
    }
};

TEST_F(DrivingFeelTest, ReachesTopSpeedOnTheFlatInFourToSixSeconds) {
    Terrain(Flat(800));
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        // Each car starts 100 m beyond the last, so the 800 m flat must hold the last start plus
        // its whole run; a longer car table needs longer ground.
        CarController& car = CarOnTrack(i, 100.0f * i);
        h.RunRealSeconds(1);
        car.Acceleration();
        // Half a metre per second under the cap counts as reached, since a car that levels off
        // just below the cap would otherwise run out the 12 seconds.
        const auto seconds = SecondsUntil([&car] { return car.speed >= kTopSpeed - 0.5f; }, 12);
        ASSERT_TRUE(seconds);
        // The label's 21.5 is fixed text and matches the threshold only while the cap is 22.
        Report(i, "s to 21.5 m/s on the flat:", *seconds);
        // Half a second of slack on either side of the four to six seconds aimed at.
        EXPECT_GE(*seconds, 3.5f);
        EXPECT_LE(*seconds, 6.5f);
        h.RunRealSeconds(2);
        EXPECT_LE(car.speed, kTopSpeed + 1.5f); // held near the cap
        h.engine.Destroy(car.gameObject().root());
    }
}

TEST_F(DrivingFeelTest, ClimbsATwentyFiveDegreeSlopeFromStandstill) {
    constexpr float kFoot = 20;
    constexpr float kClimbLength = 25;
    scenes::HeightProfile profile = Flat(200);
    scenes::AddClimb(profile, kFoot, kClimbLength, 25);
    Terrain(profile);
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        CarController& car = CarOnTrack(i, kFoot - 4);
        h.RunRealSeconds(1);
        car.Acceleration();
        // Done at x = 20 + 25 + 2 = 47; a car that stalls or rolls back uses up the 20 seconds
        // instead.
        const auto seconds = SecondsUntil(
            [&car] { return car.gameObject().Position().x > kFoot + kClimbLength + 2; }, 20);
        ASSERT_TRUE(seconds) << "stuck at x = " << car.gameObject().Position().x;
        Report(i, "s up a 25 degree, 25 m climb from rest:", *seconds);
        h.engine.Destroy(car.gameObject().root());
        h.Frames(1);
    }
}

TEST_F(DrivingFeelTest, LandsSmallJumpsWithoutFlipping) {
    scenes::HeightProfile profile = Flat(400);
    for (float x : {80.0f, 160.0f, 240.0f}) {
        scenes::AddRamp(profile, x, 5, 14);
    }
    Terrain(profile);
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        CarController& car = CarOnTrack(i, 0);
        h.RunRealSeconds(1);
        car.Acceleration();
        // Updated inside the condition below, so the tilts met on the way count and not just the
        // pose at the end.
        float worstTilt = 0;
        const auto seconds = SecondsUntil(
            [&] {
                worstTilt = std::max(worstTilt, std::fabs(Tilt(car)));
                // The last ramp is placed at 240, which leaves 40 m for the landing to show.
                return car.gameObject().Position().x > 280;
            },
            40);
        ASSERT_TRUE(seconds);
        Report(i, "worst tilt over three 14 degree kickers:", worstTilt);
        EXPECT_LT(worstTilt, 60);
        h.engine.Destroy(car.gameObject().root());
        h.Frames(1);
    }
}

// Tipped 60 degrees and still turning over, as after a wheelie or a bad landing: gravity alone
// takes the car over onto its roof; the self-righting brings it back onto its wheels.
TEST_F(DrivingFeelTest, RightsItselfFromASixtyDegreeTilt) {
    constexpr float kTurning = 300; // degrees per second, on toward the roof
    Terrain(Flat(1400));
    for (int i = 0; i < CarCount(); ++i) {
        // The run without EulerGet is the control: it must fail to recover, which shows that the
        // recovery in the other run is EulerGet's doing.
        for (bool righting : {true, false}) {
            for (float tilt : {60.0f, -60.0f}) {
                SCOPED_TRACE(Name(i) + (righting ? " righting " : " alone ") +
                             std::to_string(tilt));
                CarController& car = CarOnTrack(i, 200.0f * i + (righting ? 0 : 100));
                car.GetComponent<EulerGet>()->SetEnabled(righting);
                Tip(car, tilt, 0.6f);
                // The spin has the sign of the tilt, so from -60 the car turns at -300, further
                // over and not back.
                car.GetComponent<engine::Rigidbody2D>()->SetAngularVelocity(tilt > 0 ? kTurning
                                                                                     : -kTurning);
                const auto seconds = SecondsUntil([&car] { return std::fabs(Tilt(car)) < 10; }, 6);
                EXPECT_EQ(seconds.has_value(), righting);
                if (righting && seconds) {
                    Report(i, tilt > 0 ? "s back on its wheels from +60:" : "s back from -60:",
                           *seconds);
                }
                h.engine.Destroy(car.gameObject().root());
                h.Frames(1);
            }
        }
    }
}

TEST_F(DrivingFeelTest, WheelsAllowTheFastestBoost) {
    constexpr float kBoostSpeed = 35;
    constexpr float kBoostPower = 4000;
    Terrain(Flat(3000));
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        CarController& car = CarOnTrack(i, 400.0f * i);
        car.powerTemp = kBoostPower;
        car.maxSpeed = kBoostSpeed;
        car.Acceleration();
        // A wheel turning at most 78.5 radians a second needs a radius of at least 35 / 78.5,
        // about 0.45 m, to roll at this speed.
        const auto seconds = SecondsUntil([&car] { return car.speed >= kBoostSpeed; }, 30);
        ASSERT_TRUE(seconds);
        Report(i, "s to a 35 m/s boost:", *seconds);
        h.engine.Destroy(car.gameObject().root());
        h.Frames(1);
    }
}

} // namespace
