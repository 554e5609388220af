/*
 * Drives races without a finger, through the script steps and through the autopilot as a plain
 * engine system. The script runner is itself a system, so a loaded script moves on only while
 * frames run. The settings a race reads are stored before its scene is opened.
 */
#include "race_fixture.h"

#include "app/game_steps.h"
#include "race/game_manager.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"

#include <sstream>

namespace {

using testing_support::RaceFixture;

class RaceAutopilotTest : public RaceFixture {
protected:
    RaceAutopilotTest() {
        engine::DefineStandardSteps(runner, h.engine, Store(), input);
        app::DefineGameSteps(runner, h.engine);
        h.engine.AddSystem(runner);
    }
    ~RaceAutopilotTest() override { h.engine.RemoveSystem(runner); }

    // A script that fails to load ends only this helper, not the calling test, so the caller
    // checks the exit code as well.
    void Run(const std::string& script) {
        ASSERT_TRUE(runner.Load(script, "race.script")) << err.str();
        RunUntil([&] { return runner.finished(); });
    }

    std::ostringstream out, err;
    engine::ScriptRunner runner{h.engine, out, err};
};

TEST_F(RaceAutopilotTest, TheStepDrivesARaceToTheWinPanel) {
    Store().SetInt(keys::currentTrack, 1);
    Run("scene Track1\nautopilot on\nwait 40\nautopilot off\n");
    EXPECT_EQ(runner.exitCode(), 0) << err.str();
    const auto* manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    EXPECT_TRUE(manager->Finished);
    EXPECT_TRUE(manager->youWinMenu->activeSelf());
    // Checked after the script's last step, when the pointer must hold nothing.
    EXPECT_EQ(ui.pointers().Held(Autopilot::kGasPointer), nullptr) << "off lets go of the gas";
}

TEST_F(RaceAutopilotTest, TheStepTakesOnOrOff) {
    EXPECT_FALSE(runner.Load("autopilot maybe\n", "bad.script"));
    EXPECT_NE(err.str().find("autopilot on|off"), std::string::npos) << err.str();
}

// A wall the car cannot climb: held gas and no speed make the autopilot tap jump.
TEST_F(RaceAutopilotTest, AStuckCarGetsAJumpTap) {
    Autopilot autopilot(h.engine, ui);
    h.engine.AddSystem(autopilot);
    autopilot.SetOn(true);
    Open("Track1");
    Box({6, 3}, {1, 6}, engine::BodyType::Static);
    ASSERT_TRUE(RunUntil([&] { return autopilot.jumpsTapped() > 0; }, 60 * 15));
    // The throttle is still on after the tap: the jump comes on top of the gas.
    EXPECT_GT(StartPoint::instance->playerCar->HoriTemp, 0);
}

} // namespace
