/*
 * Runs whole races on the simulated clock to check when a car is offered the reset button and
 * where the reset puts it. The offer comes from the game itself: the tests hold the gas, turn the
 * car over by a script or set a wall in its way, and then wait for the button to become active.
 * One test takes the offer with a key, another with a finger. The last lets the autopilot finish
 * two levels and expects no offer at all.
 */
#include "race_fixture.h"

#include "app/game_steps.h"
#include "race/bubble_load.h"
#include "race/car_recovery.h"
#include "race/game_manager.h"
#include "state/controls.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/input/control_bindings.h"

#include <cmath>
#include <sstream>
#include <string>
#include <utility>

namespace {

using testing_support::RaceFixture;

class CarRecoveryTest : public RaceFixture {
protected:
    CarRecoveryTest() {
        h.engine.AddSystem(bindings);
        Store().SetInt(keys::currentTrack, 1);
    }
    // The engine belongs to the base class and outlives the bindings member, so the bindings have
    // to leave it before they are destroyed.
    ~CarRecoveryTest() override { h.engine.RemoveSystem(bindings); }

    CarController& Car() { return *StartPoint::instance->playerCar; }
    // A missing button and one under an inactive parent both count as not shown.
    bool ResetShown() {
        const engine::SceneObject* reset = Find(std::string(controls::Reset));
        return reset != nullptr && reset->activeInHierarchy();
    }
    void OpenRace() {
        Open("Track1");
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
    }
    // Through the automation door, as QA would put a car on its roof.
    void RunScript(const std::string& script) {
        std::ostringstream out, err;
        // The runner is local, so it must be out of the engine again before this returns. Loading
        // is asserted before AddSystem, so a script that fails to load leaves nothing registered.
        engine::ScriptRunner runner(h.engine, out, err);
        engine::DefineStandardSteps(runner, h.engine, Store(), input);
        app::DefineGameSteps(runner, h.engine);
        ASSERT_TRUE(runner.Load(script, "flip.script")) << err.str();
        h.engine.AddSystem(runner);
        RunUntil([&] { return runner.finished(); });
        h.engine.RemoveSystem(runner);
        ASSERT_EQ(runner.exitCode(), 0) << err.str();
    }
    // The key stays down for one whole frame so that the bindings see it pressed; two more frames
    // pass before the caller checks the result.
    void PressKey(engine::Key key) {
        input.PressKey(key);
        h.Frames(1);
        input.ReleaseKey(key);
        h.Frames(2);
    }

    engine::ControlBindings bindings{input, ui, controls::Bindings()};
};

// On its roof with the gas held: the reset offers itself after a moment, and the R key puts
// the car back on its wheels 3 m behind, at rest, with the race's coins and time going on.
TEST_F(CarRecoveryTest, ACarFlippedOnItsRoofIsPutBackUprightBehindWhereItStopped) {
    OpenRace();
    ASSERT_TRUE(Hold(std::string(controls::Gas)));
    h.RunRealSeconds(2);
    RunScript("set object tag:Car y 8\nset object tag:Car rotation 180\nwait 0.3\n");
    EXPECT_FALSE(ResetShown()) << "a moment on the roof is not yet stuck";
    ASSERT_TRUE(RunUntil([&] { return ResetShown(); }, 60 * 3));
    ASSERT_LT(Car().gameObject().Up().y, 0) << "still on its roof";

    // Read before the key press, because the reset moves the car and the later checks compare
    // against the state it was in on its roof.
    const float stoppedAt = Car().gameObject().Position().x;
    const int coins = Store().GetInt(keys::Coins);
    const int raceCoins = BubbleLoad::instance->_coinCount1;
    const double time = h.engine.time().time;
    PressKey(engine::Key::R);
    EXPECT_FALSE(ResetShown());
    const engine::SceneObject& body = Car().gameObject();
    // Going back 3 m from a stop at x = 40, the car has to stand between 36.8 and 37.2.
    EXPECT_NEAR(body.Position().x, stoppedAt - CarRecovery::kBackMetres, 0.2f);
    EXPECT_GT(body.Up().y, 0.8f) << "upright";
    // A bound rather than zero: the finger is still on the gas and PressKey has run three frames.
    EXPECT_LT(body.GetComponent<engine::Rigidbody2D>()->velocity().Length(), 1.0f) << "at rest";
    EXPECT_EQ(Store().GetInt(keys::Coins), coins);
    EXPECT_EQ(BubbleLoad::instance->_coinCount1, raceCoins);
    EXPECT_GT(h.engine.time().time, time);

    Lift();
    h.RunRealSeconds(1);
    EXPECT_TRUE(Car().isGrounded) << "set down on the ground";
    EXPECT_GT(Car().gameObject().Up().y, 0.8f);
}

// A wall the car cannot climb and the gas held: nothing for four seconds, then the reset.
TEST_F(CarRecoveryTest, AStuckCarWithTheGasHeldIsOfferedTheResetAfterFourSeconds) {
    OpenRace();
    const float x = Car().gameObject().Position().x;
    Box({x + 6, 3}, {1, 6}, engine::BodyType::Static);
    ASSERT_TRUE(Hold(std::string(controls::Gas)));
    // The stuck time cannot be over yet, since part of these seconds went into driving the 6 m to
    // the wall.
    h.RunRealSeconds(CarRecovery::kStuckSeconds);
    EXPECT_FALSE(ResetShown()) << "it drove to the wall first";
    ASSERT_TRUE(RunUntil([&] { return ResetShown(); }, 60 * 6));
    Lift();
    h.RunRealSeconds(1);
    EXPECT_TRUE(ResetShown()) << "letting go of the gas does not take the offer back";
    ASSERT_TRUE(Tap(std::string(controls::Reset)));
    EXPECT_FALSE(ResetShown());
    // The car stopped short of the wall at x + 6, so a step back from there must end below x + 3.
    EXPECT_LT(Car().gameObject().Position().x, x + 6 - CarRecovery::kBackMetres);
}

// The first level of the gentlest track and the last of the one with drops and gaps.
TEST_F(CarRecoveryTest, NoResetWhileTheCarDrivesAWholeLevel) {
    Autopilot autopilot(h.engine, ui);
    h.engine.AddSystem(autopilot);
    autopilot.SetOn(true);
    for (const auto& [track, level] : {std::pair{1, 0}, std::pair{5, 7}}) {
        SCOPED_TRACE("track " + std::to_string(track) + " level " + std::to_string(level));
        Store().SetInt(keys::currentTrack, track);
        Store().SetInt(keys::SelectedLevel, level);
        Open(std::string(scene_names::Track(track)));
        const auto* manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        bool everShown = false;
        ASSERT_TRUE(RunUntil([&] {
            // Remembers an offer seen at any check, so one that came and went before the finish
            // still fails the test.
            everShown = everShown || ResetShown();
            return manager->Finished;
        }));
        EXPECT_FALSE(everShown);
    }
    autopilot.SetOn(false);
    h.engine.RemoveSystem(autopilot);
}

} // namespace
