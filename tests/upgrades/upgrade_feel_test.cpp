// Each level bought is felt at the wheel, measured headless on the race's terrain with the
// player's race values: sooner to top speed and up a 25 degree climb (engine), a higher top
// speed (speed), less spin in the air and a quicker return onto the wheels (suspension), a
// longer boost (fuel). Level 0 is the car as the race has always had it.

#include "upgrades/upgrade_drive_fixture.h"

#include "scenes/cars/upgrade_values.h"
#include "scenes/items/hazard_templates.h"
#include "scenes/terrain/terrain_builder.h"
#include "track/booster_controller.h"

#include "platform/physics/collider2d.h"

#include <iostream>
#include <vector>

using testing_support::UpgradeDriveFixture;

namespace {

// Level 0, the car with nothing bought, counts as a level too, so there is one more level than
// there are steps to buy.
constexpr int kLevels = scenes::kUpgradeSteps + 1;
// Half a metre per second short of the limit, as a car that levels off just under its top speed
// would never meet the exact figure and would only use up the time.
constexpr float kNearTopSpeed = CarController::kPlayerMaxSpeed - 0.5f;

// Drives every car of the table once per level and compares the measurements. ByLevel returns one
// value per level with the level as its index, Report prints them for tuning by eye, and the tests
// then check how they rise or fall.
class UpgradeFeelTest : public UpgradeDriveFixture {
protected:
    static int CarCount() { return static_cast<int>(scenes::CarTable().size()); }
    static const std::string& Name(int i) { return scenes::CarTable()[i].name; }

    // Game seconds of gas until `done`, the car settled first.
    float GasUntil(CarController& car, const std::function<bool()>& done, float limit) {
        // The car is dropped onto the track, so it gets a second to come to rest before the gas;
        // its bounce would otherwise be part of the measured time.
        h.RunRealSeconds(1);
        car.Acceleration();
        // A car that never gets there counts as `limit`. Two levels that both run out of time are
        // therefore equal and fail a check for strictly less. `done` is asked again and again
        // during the run, so some tests also use it to collect values.
        return SecondsUntil(done, limit).value_or(limit);
    }

    // `measure` of car i at every level of the category of `key`, each car on its own.
    std::vector<float> ByLevel(int i, const keys::IndexedKey& key, float x,
                               const std::function<float(CarController&)>& measure) {
        std::vector<float> values;
        for (int level = 0; level < kLevels; ++level) {
            // A new car for each level, because the level is stored before the car is built and
            // its loader reads it then. Removing the car afterwards keeps it out of the way of the
            // next one.
            CarController& car = UpgradedCar(i, key, level, x);
            values.push_back(measure(car));
            Remove(car);
        }
        return values;
    }

    static void Report(int i, const char* what, const std::vector<float>& values) {
        std::cout << "[upgrade] " << Name(i) << ": " << what;
        for (float v : values) {
            std::cout << " " << v;
        }
        std::cout << "\n";
    }
    static void ExpectEachBelowThePrevious(const std::vector<float>& values) {
        // Strictly less at each step: a level that changes nothing fails as well as one that makes
        // things worse.
        for (size_t level = 1; level < values.size(); ++level) {
            EXPECT_LT(values[level], values[level - 1]) << "level " << level;
        }
    }
};

TEST_F(UpgradeFeelTest, LevelZeroKeepsTheCarAndTheRaceValues) {
    Terrain(Flat(200));
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        const scenes::CarModel& model = scenes::CarTable()[i];
        // UpgradedCar sets all four categories to 0 first, so with level 0 it makes no difference
        // which key is passed.
        CarController& car = UpgradedCar(i, keys::Engine, 0, 0);
        EXPECT_EQ(car.powerTemp, CarController::kPlayerPower);
        EXPECT_EQ(car.maxSpeed, CarController::kPlayerMaxSpeed);
        EXPECT_EQ(car.RotateForce, CarController::kBaseRotateForce);
        EXPECT_EQ(car.boostGain, 1);
        EXPECT_EQ(car.motorBack.maxMotorTorque, model.motorTorque);
        // The tyre is reached through the joint: the body connected to the motor wheel carries the
        // collider with the grip.
        const auto* tyre = car.motorWheel->connectedBody->GetComponent<engine::Collider2D>();
        EXPECT_EQ(tyre->friction, 2) << "the tyres' own grip";
        Remove(car);
    }
}

TEST_F(UpgradeFeelTest, EachEngineLevelGetsAwaySoonerAndClimbsSooner) {
    constexpr float kFoot = 120;
    constexpr float kClimb = 25;
    scenes::HeightProfile profile = Flat(400);
    scenes::AddClimb(profile, kFoot, kClimb, 25);
    Terrain(profile);
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        const auto flat = ByLevel(i, keys::Engine, 0, [&](CarController& car) {
            return GasUntil(
                car, [&car] { return car.speed >= kNearTopSpeed; }, 15);
        });
        // Starts 4 m before the foot, so the climb is taken with hardly any run-up and the engine
        // has to do the work.
        const auto climb = ByLevel(i, keys::Engine, kFoot - 4, [&](CarController& car) {
            // 2 m past the end of the climb: 120 + 25 + 2, so x has to pass 147.
            const auto top = [&car] { return car.gameObject().Position().x > kFoot + kClimb + 2; };
            return GasUntil(car, top, 20);
        });
        Report(i, "engine, s to 21.5 m/s on the flat by level:", flat);
        Report(i, "engine, s up the 25 degree climb by level:", climb);
        ExpectEachBelowThePrevious(flat);
        ExpectEachBelowThePrevious(climb);
    }
}

TEST_F(UpgradeFeelTest, EachSpeedLevelRaisesTheTopSpeed) {
    // The least gain that counts. If one level reaches 22 m/s, the next has to do better than
    // 22.5.
    constexpr float kFelt = 0.5f; // m/s
    Terrain(Flat(600));
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        const auto top = ByLevel(i, keys::Speed, 0, [&](CarController& car) {
            float fastest = 0;
            // The condition is never true, so the car always drives the full 14 s. It is there for
            // its side effect of keeping the highest speed seen, and the returned time is not
            // used.
            GasUntil(
                car,
                [&] {
                    fastest = std::max(fastest, car.speed);
                    return false;
                },
                14);
            return fastest;
        });
        Report(i, "speed, top m/s on the flat by level:", top);
        for (size_t level = 1; level < top.size(); ++level) {
            EXPECT_GT(top[level], top[level - 1] + kFelt) << "level " << level;
        }
    }
}

// Dropped from 6 m tipped back 25 degrees and turning 40 degrees a second (short of where the
// self-righting starts): the degrees it turns before it lands;
// over three 24 degree kickers at full speed: the degrees it turns in the air; and tipped 60
// degrees and turning over: the seconds until it is back on its wheels.
TEST_F(UpgradeFeelTest, EachSuspensionLevelSpinsLessInTheAirAndRightsTheCarSooner) {
    constexpr float kDropHeight = 6;
    constexpr float kDropTilt = -25;
    constexpr float kDropSpin = 40;
    scenes::HeightProfile profile = Flat(600);
    // The kickers end well before 280, where the jumping run stops. The drop at 400 and the
    // righting at 500 happen on flat ground beyond them.
    for (float x : {80.0f, 160.0f, 240.0f}) {
        scenes::AddRamp(profile, x, 6, 24);
    }
    Terrain(profile);
    // Turns the whole car as one rigid piece: each part under the root is swung around the chassis
    // and turned by the same angle. Tipping the chassis alone would tear it away from its wheels.
    // At 60 degrees a part 1 m to the right of the middle ends 0.5 m to the right and 0.87 m up.
    auto tip = [](CarController& car, float degrees, float lift) {
        // Taken before the loop, because the chassis is itself one of the parts moved there.
        const engine::Vec2 middle = car.gameObject().Position().xy();
        engine::SceneObject& root = car.gameObject().root();
        for (int k = 0; k < root.ChildCount(); ++k) {
            engine::SceneObject& part = root.Child(k);
            const engine::Vec2 at = middle + engine::Rotate(part.Position().xy() - middle, degrees);
            part.SetPosition({at.x, at.y + lift, 0});
            part.SetRotation(part.Rotation() + degrees);
        }
    };
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        const auto drop = ByLevel(i, keys::Suspension, 400, [&](CarController& car) {
            tip(car, kDropTilt, kDropHeight);
            h.Frames(2);
            car.GetComponent<engine::Rigidbody2D>()->SetAngularVelocity(kDropSpin);
            float turned = 0, last = Tilt(car);
            SecondsUntil(
                [&] {
                    // Adds the size of each small turn in either direction, so rocking back and
                    // forth does not cancel out. The remainder takes the short way round: from 179
                    // to -179 degrees counts as 2, not 358.
                    turned += std::fabs(std::remainder(Tilt(car) - last, 360.0f));
                    last = Tilt(car);
                    return car.isGrounded;
                },
                5);
            return turned;
        });
        const auto kickers = ByLevel(i, keys::Suspension, 0, [&](CarController& car) {
            float turned = 0, last = Tilt(car);
            GasUntil(
                car,
                [&] {
                    if (!car.isGrounded) {
                        turned += std::fabs(std::remainder(Tilt(car) - last, 360.0f));
                    }
                    // Kept up to date on the ground too. Otherwise the first moment in the air
                    // would also count all the turning done since the last jump.
                    last = Tilt(car);
                    return car.gameObject().Position().x > 280;
                },
                40);
            return turned;
        });
        const auto righting = ByLevel(i, keys::Suspension, 500, [&](CarController& car) {
            tip(car, 60, 0.6f);
            car.GetComponent<engine::Rigidbody2D>()->SetAngularVelocity(300);
            // Upright means within 10 degrees either way; a car still not there after 6 s counts
            // as 6.
            return SecondsUntil([&car] { return std::fabs(Tilt(car)) < 10; }, 6).value_or(6);
        });
        Report(i, "suspension, degrees turned in a 6 m fall by level:", drop);
        Report(i, "suspension, degrees turned in the air over 3 kickers by level:", kickers);
        Report(i, "suspension, s back on the wheels from 60 degrees by level:", righting);
        ExpectEachBelowThePrevious(drop);
        // The jumps depend on how each landing leads into the next kicker, so the levels are
        // compared only with level 0 and not with one another, unlike the plain drop.
        for (int level = 1; level < kLevels; ++level) {
            EXPECT_LT(kickers[level], kickers[0]) << "level " << level;
        }
        // The last level has to save more than a fifth of the time: from 3 s at level 0 to under
        // 2.4 s.
        EXPECT_LT(righting.back(), righting.front() * 0.8f);
    }
}

// Over three 24 degree kickers at full speed: the worst tilt, and the worst as it lands.
TEST_F(UpgradeFeelTest, TheControlAssistanceKeepsTheCarLevel) {
    scenes::HeightProfile profile = Flat(400);
    for (float x : {80.0f, 160.0f, 240.0f}) {
        scenes::AddRamp(profile, x, 6, 24);
    }
    Terrain(profile);
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        std::vector<float> worst, landing;
        // Off comes first, so index 0 of both lists is without the assistance and index 1 with it.
        // The setting is stored before the car is built.
        for (int32_t assistance : {keys::Off, keys::On}) {
            store->SetInt(keys::Assistance, assistance);
            CarController& car = UpgradedCar(i, keys::Engine, 0, 0);
            float tilt = 0, landed = 0;
            bool flying = false;
            GasUntil(
                car,
                [&] {
                    tilt = std::max(tilt, std::fabs(Tilt(car)));
                    // `flying` still holds the state of the previous look, so this is true only at
                    // the first look after a touchdown.
                    if (flying && car.isGrounded) {
                        landed = std::max(landed, std::fabs(Tilt(car)));
                    }
                    flying = !car.isGrounded;
                    return car.gameObject().Position().x > 280;
                },
                40);
            worst.push_back(tilt);
            landing.push_back(landed);
            Remove(car);
        }
        Report(i, "assistance off and on, worst tilt over 3 kickers:", worst);
        Report(i, "assistance off and on, worst tilt landing:", landing);
        EXPECT_LT(worst[1], worst[0]);
        EXPECT_LT(landing[1], landing[0]);
    }
}

TEST_F(UpgradeFeelTest, EachFuelLevelMakesABoostLastLonger) {
    constexpr float kPadX = 40;
    const scenes::items::BoostValues pad;
    // The boost time a pad's controller has by default, which is what a car without fuel upgrades
    // should get.
    const float ownBoost = Booster_Controller().boosterLeaveValue;
    Terrain(Flat(900));
    for (int i = 0; i < CarCount(); ++i) {
        SCOPED_TRACE(Name(i));
        const auto boost = ByLevel(i, keys::Fuel, 0, [&](CarController& car) {
            h.engine.Instantiate(scenes::items::BoostPadTemplate(),
                                 {kPadX, ground.HeightAt(kPadX) + scenes::items::kPadSize.y / 2, 0},
                                 0);
            start->IsRacePress = true;
            // The car's limit taking the pad's value is the sign that the boost has begun; the
            // measurement starts there and ends when the limit changes again.
            GasUntil(
                car, [&car, &pad] { return car.maxSpeed == pad.MaxSpeed; }, 15);
            // A boost that does not end within 15 s counts as 0 and fails below. So does a pad
            // that was never reached, since the limit then already differs and the wait is over at
            // once.
            return SecondsUntil([&car, &pad] { return car.maxSpeed != pad.MaxSpeed; }, 15)
                .value_or(0);
        });
        Report(i, "fuel, s of boost by level:", boost);
        for (int level = 0; level < kLevels; ++level) {
            // The boost grows in proportion to the table: an entry 1.5 times the first one makes a
            // 4 s boost last 6 s.
            const float expected = ownBoost * scenes::CarUpgradeValues().fuel[level] /
                                   scenes::CarUpgradeValues().fuel[0];
            EXPECT_NEAR(boost[level], expected, 0.05f) << "level " << level;
        }
    }
}

} // namespace
