/*
 * Checks how the start components set up a race from stored settings and a list of cars, and how a
 * stored switch picks one of two objects. A test writes any setting it needs, instantiates the
 * component from a template, runs a frame and then reads the result. The template callback fills
 * the component's fields before that frame. The fixture's store is provided to the engine as a
 * service, so the test's settings reach it.
 */
#include "support/headless.h"
#include "support/settings_fixture.h"

#include "platform/physics/physics_harness.h"

#include "race/gameplay_ab_test.h"
#include "race/start_point.h"
#include "race/start_point1.h"
#include "scenes/cars/car_layers.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/car_template.h"
#include "state/keys.h"

namespace {

class StartCompanionsTest : public SettingsFixture, public testing_support::PhysicsHarness {
protected:
    StartCompanionsTest() {
        h.engine.services().Provide(&Store());
        scenes::DefineCarLayers();
        Ground(0);
    }
    // The callback copies the first carCount rows of the car table into the start, so carCount
    // must not exceed the table's length.
    template <class Start> Start& Place(int carCount) {
        const engine::Template t{"Start", [carCount](engine::SceneObject& o) {
                                     auto& start = o.AddComponent<Start>();
                                     for (int i = 0; i < carCount; ++i) {
                                         start.cars.push_back(scenes::MakeCarTemplate(
                                             scenes::CarTable()[static_cast<size_t>(i)]));
                                     }
                                 }};
        Start& start = *h.engine.Instantiate(t, {0, 1.5f, 0}, 0).template GetComponent<Start>();
        h.Frames(1);
        return start;
    }
    // The name is read from the parent of the controller's object, so the controller must sit on a
    // child object.
    static std::string CarName(const CarController& car) { return car.gameObject().parent()->name; }
};

TEST_F(StartCompanionsTest, TheStoredCarIsRacedAndAnUnknownOneFallsBackToTheFirst) {
    struct Case {
        int stored;
        size_t raced;
    };
    // Two cars are placed, so only 0 and 1 are valid indexes: 1 is raced as stored, while 6 and -2
    // both give car 0.
    for (const Case c : {Case{1, 1}, Case{6, 0}, Case{-2, 0}, Case{0, 0}}) {
        Store().SetInt(keys::SelectedCar, c.stored);
        StartPoint& start = Place<StartPoint>(2);
        ASSERT_TRUE(start.playerCar) << c.stored;
        EXPECT_EQ(CarName(*start.playerCar), scenes::CarTable()[c.raced].name) << c.stored;
    }
}

TEST_F(StartCompanionsTest, WithOneCarBothOpponentsAreCopiesOfIt) {
    StartPoint& start = Place<StartPoint>(1);
    // Place runs a single frame; the opponents are expected only after this further wait.
    h.RunRealSeconds(1.2);
    ASSERT_TRUE(start.CarController1 && start.CarController2);
    EXPECT_EQ(CarName(*start.CarController1), CarName(*start.playerCar));
    EXPECT_EQ(CarName(*start.CarController2), CarName(*start.playerCar));
}

TEST_F(StartCompanionsTest, TheMenuCarDrivesOnPermanentGas) {
    StartPoint1& demo = Place<StartPoint1>(3);
    EXPECT_EQ(StartPoint1::instance.get(), &demo);
    ASSERT_TRUE(demo.playerCar);
    EXPECT_EQ(demo.playerCar->HoriTemp, 1);
    EXPECT_EQ(demo.playerCar->maxSpeed, StartPoint1::kDemoMaxSpeed);
}

TEST_F(StartCompanionsTest, TheSavedSwitchPicksOneObjectSet) {
    struct Case {
        int stored;
        bool ab;
    };
    // Only a stored 1 selects the AbTest object: 2 gives the same result as 0, so the value is no
    // plain nonzero flag.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        Store().SetInt(keys::GamePlayDv, c.stored);
        engine::SceneObject& ab = h.engine.activeScene().CreateObject("AbTest");
        engine::SceneObject& fallback = h.engine.activeScene().CreateObject("Default");
        const engine::Template t{"Switch", [&](engine::SceneObject& o) {
                                     auto& test = o.AddComponent<GameplayAbTest>();
                                     test.AbTest_Data = ab;
                                     test.Default_Data = fallback;
                                 }};
        h.engine.Instantiate(t, {}, 0);
        h.Frames(1);
        EXPECT_EQ(ab.activeSelf(), c.ab) << c.stored;
        EXPECT_EQ(fallback.activeSelf(), !c.ab) << c.stored;
    }
}

} // namespace
