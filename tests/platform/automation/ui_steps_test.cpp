/*
 * Checks the script steps that work on UI controls by name: press, release, tap, locate and
 * screenshot. The fixture adds one button, whose listeners note the frame of each press and count
 * the clicks, and a runner that drives it from a script. A helper step named frame lets a script
 * hold still between two steps. Tests then compare what the button saw with what the script asked
 * for.
 */
#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/automation/ui_steps.h"

#include "../ui/ui_fixture.h"

#include <sstream>

namespace {

class UiStepsTest : public UiFixture {
protected:
    UiStepsTest() {
        gas = &AddButton("Gas Pedal", {1, 0}, {-40, 40}, {150, 230});
        gas->onPress.AddListener([this] { pressedFrames.push_back(h.engine.time().frameCount); });
        gas->onClick.AddListener([this] { ++clicks; });
        engine::DefineUiSteps(runner, ui, nullptr);
        // The first function accepts whatever words follow, as an empty optional reports no error;
        // the second starts the step.
        runner.Define("frame",
                      {[](const std::vector<std::string>&) { return std::nullopt; },
                       [](const engine::ScriptStep&) {
                           bool first = true;
                           // The first call of the condition swaps first to false and returns
                           // false, the second returns true. The step thus waits for one more
                           // check, and since first is captured anew at each start, it can be used
                           // repeatedly.
                           return engine::StepOutcome::WaitUntil([first](std::string&) mutable {
                               return !std::exchange(first, false);
                           });
                       }});
        h.engine.AddSystem(runner);
    }
    void Run(const std::string& script) {
        // ASSERT_TRUE returns from Run alone, so the test that called it goes on to its own
        // checks.
        ASSERT_TRUE(runner.Load(script, "ui.script"));
        for (int i = 0; i < 1000 && !runner.finished(); ++i) {
            h.Frames(1);
        }
    }

    engine::Button* gas = nullptr;
    std::vector<int64_t> pressedFrames;
    int clicks = 0;
    std::ostringstream out, err;
    engine::ScriptRunner runner{h.engine, out, err};
};

TEST_F(UiStepsTest, PressHoldsAControlByNameUntilRelease) {
    struct Observer : engine::System {
        engine::Button* button;
        int heldFrames = 0;
        // Looks at the button when a frame begins, so a press is counted once for each frame that
        // starts with it held.
        void OnFrameBegin() override { heldFrames += button->isPressed() ? 1 : 0; }
    } observer;
    observer.button = gas;
    h.engine.AddSystem(observer);
    Run("press Gas Pedal\nframe\nframe\nframe\nrelease Gas Pedal\n");
    h.engine.RemoveSystem(observer);
    EXPECT_EQ(runner.exitCode(), 0) << err.str();
    // Three frame steps stand between press and release, so three frames begin with the button
    // held. The release then makes the single click.
    EXPECT_EQ(observer.heldFrames, 3);
    EXPECT_FALSE(gas->isPressed());
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiStepsTest, TapPressesForAFrameThenClicks) {
    Run("tap Gas Pedal\n");
    EXPECT_EQ(runner.exitCode(), 0) << err.str();
    // One entry means one press; together with the single click it shows that the tap both pressed
    // and let go.
    EXPECT_EQ(pressedFrames.size(), 1u);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(gas->isPressed());
}

TEST_F(UiStepsTest, LocatePrintsWhereAFingerWouldPressAControl) {
    // A control that is absent prints as none and the script goes on, unlike press, which stops
    // for it.
    Run("locate Gas Pedal\nlocate Brake\n");
    EXPECT_EQ(runner.exitCode(), 0) << err.str();
    engine::Vec2 centre;
    ASSERT_TRUE(ui.CentreOf("Gas Pedal", centre));
    EXPECT_EQ(out.str(), "Gas Pedal.screen = " + engine::FormatNumber(centre.x) + " " +
                             engine::FormatNumber(centre.y) + "\nBrake.screen = none\n");
    // Puts a finger on the located point to show that it really hits the button, then lifts it so
    // that nothing stays held.
    ui.pointers().Down(1, centre);
    EXPECT_EQ(ui.pointers().Held(1), gas);
    ui.pointers().Up(1, centre);
}

TEST_F(UiStepsTest, StepsThatCannotWorkStopTheScript) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The screenshot fails because the steps were defined with a null third argument, so there is
    // no window to take it from.
    const Case cases[] = {
        {"press Brake\n", "ui.script:1: press: no control named \"Brake\" can be pressed\n"},
        {"tap\n", "ui.script:1: tap: expects the name of a control\n"},
        {"screenshot /tmp/x.png\n", "ui.script:1: screenshot: screenshot needs a window\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::ostringstream localOut, localErr;
        // Each case has its own runner on the shared engine; it is removed below before it goes
        // out of scope.
        engine::ScriptRunner local(h.engine, localOut, localErr);
        engine::DefineUiSteps(local, ui, nullptr);
        h.engine.AddSystem(local);
        if (local.Load(c.script, "ui.script")) {
            for (int i = 0; i < 10 && !local.finished(); ++i) {
                h.Frames(1);
            }
        }
        h.engine.RemoveSystem(local);
        EXPECT_EQ(local.exitCode(), engine::ScriptRunner::kFailureExitCode);
        EXPECT_EQ(localErr.str(), c.message);
    }
}

} // namespace
