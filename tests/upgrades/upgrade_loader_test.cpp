/*
 * Follows a bought upgrade from the settings store to the values a car drives with. The order
 * matters: the level is stored first, the car is then built from its template and its loader
 * copies the table entries onto the controller, and waitPower() finally turns them into race
 * values. Around that path the tests check that cars do not share levels, that computer cars
 * ignore them, and that levels outside a table still give a usable entry.
 */
#include "upgrades/upgrade_drive_fixture.h"

#include "scenes/cars/upgrade_values.h"
#include "upgrades/upgrade_loader.h"

#include "support/log_lines.h"

using testing_support::UpgradeDriveFixture;

namespace {

class UpgradeLoaderTest : public UpgradeDriveFixture {
protected:
    void SetUp() override {
        UpgradeDriveFixture::SetUp();
        Terrain(Flat(200));
    }
    // The loader sits on the root of the car, while the controller is on a child of it.
    static const UpgradeLoader& LoaderOf(const CarController& car) {
        return *car.gameObject().root().GetComponent<UpgradeLoader>();
    }
};

// Every car template carries a loader for its own number, with a value for every level the
// screens sell.
TEST_F(UpgradeLoaderTest, EveryCarCarriesTablesForEveryLevel) {
    for (int i = 0; i < static_cast<int>(scenes::CarTable().size()); ++i) {
        CarController& car = UpgradedCar(i, keys::Engine, 0, 0);
        const UpgradeLoader& loader = LoaderOf(car);
        EXPECT_EQ(loader.carID, i);
        for (const auto* table : {&loader.engineUpgrade, &loader.speedUpgrade,
                                  &loader.rotateUpgrade, &loader.fuelUpgrade}) {
            EXPECT_EQ(table->size(), static_cast<size_t>(scenes::kUpgradeSteps + 1));
        }
        Remove(car);
    }
}

TEST_F(UpgradeLoaderTest, EachCategoryWritesEntryLOfItsTable) {
    const scenes::UpgradeValues values = scenes::CarUpgradeValues();
    // A different level for each category, so that a value taken from the wrong key or table
    // cannot match by chance.
    store->SetInt(keys::Engine(2), 2);
    store->SetInt(keys::Speed(2), 3);
    store->SetInt(keys::Suspension(2), 4);
    store->SetInt(keys::Fuel(2), 5);
    const engine::Template t = scenes::MakeCarTemplate(scenes::CarTable()[2]);
    CarController& car =
        *h.engine.Instantiate(t, {0, 2, 0}, 0).Child(0).GetComponent<CarController>();
    // Read before any frame has run: the loader has already written its values when Instantiate
    // returns.
    EXPECT_EQ(car.motorPower, values.engine[2]);
    EXPECT_EQ(car.maxSpeed, values.speed[3]);
    EXPECT_EQ(car.RotateForce, values.rotate[4]);
    EXPECT_FLOAT_EQ(car.boostGain, values.fuel[5] / values.fuel[0]);
    h.Frames(1);
    EXPECT_EQ(car.powerTemp, values.engine[2]) << "copied as the car starts";
    car.waitPower();
    // The player's power grows with both ratios, the top speed only with the second. If engine
    // were 1.2 times and speed 1.1 times its first entry, power would be 1.32 times the base and
    // top speed 1.1 times.
    EXPECT_FLOAT_EQ(car.powerTemp, CarController::kPlayerPower * values.engine[2] /
                                       values.engine[0] * values.speed[3] / values.speed[0]);
    EXPECT_FLOAT_EQ(car.maxSpeed,
                    CarController::kPlayerMaxSpeed * values.speed[3] / values.speed[0]);
}

TEST_F(UpgradeLoaderTest, LevelsBoughtForOneCarLeaveTheOthersAlone) {
    store->SetInt(keys::Engine(2), 5);
    store->SetInt(keys::Speed(2), 5);
    // The neighbours on both sides of car 2, where an index off by one would show.
    for (int i : {1, 3}) {
        const engine::Template t = scenes::MakeCarTemplate(scenes::CarTable()[i]);
        auto& car = *h.engine.Instantiate(t, {0, 2, 0}, 0).Child(0).GetComponent<CarController>();
        h.Frames(1);
        car.waitPower();
        EXPECT_EQ(car.powerTemp, CarController::kPlayerPower) << scenes::CarTable()[i].name;
        EXPECT_EQ(car.maxSpeed, CarController::kPlayerMaxSpeed);
        Remove(car);
    }
}

// A computer car of an upgraded model races with the computers' values.
TEST_F(UpgradeLoaderTest, ComputerCarsIgnoreThePlayersUpgrades) {
    store->SetInt(keys::Engine(0), 5);
    store->SetInt(keys::Speed(0), 5);
    // Built with CarOnTrack because UpgradedCar would set the levels stored above back to 0.
    CarController& car = CarOnTrack(0, 0);
    // Set before waitPower(), which chooses between the player's and the computers' values.
    car.isAI = true;
    car.waitPower();
    EXPECT_EQ(car.powerTemp, CarController::kAiPower);
    EXPECT_EQ(car.maxSpeed, CarController::kAiMaxSpeed);
}

// A level stored past the table (a table shortened since) takes the last entry, said in the
// log; a negative one reads as 0.
TEST_F(UpgradeLoaderTest, LevelsOutsideTheTableFallBackInside) {
    const scenes::UpgradeValues values = scenes::CarUpgradeValues();
    // Has to exist before the car is built, since the loader writes its message during
    // Instantiate.
    testing_support::LogLines log;
    store->SetInt(keys::Engine(0), 42);
    store->SetInt(keys::Speed(0), -3);
    const engine::Template t = scenes::MakeCarTemplate(scenes::CarTable()[0]);
    auto& car = *h.engine.Instantiate(t, {0, 2, 0}, 0).Child(0).GetComponent<CarController>();
    EXPECT_EQ(car.motorPower, values.engine.back());
    EXPECT_EQ(car.maxSpeed, values.speed.front());
    EXPECT_TRUE(log.Has("Engine0 42 has no upgrade value; level 5 is used"));
}

} // namespace
