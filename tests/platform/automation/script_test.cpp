/*
 * Checks the script runner with its standard steps: preferences, objects, scenes, time, input and
 * the messages of bad scripts. The fixture registers the input and the runner as systems, so a
 * loaded script advances as frames are run. Run loads a script, steps frames until it finishes or
 * a limit is reached, and returns the printed text. Bad scripts get an engine of their own per
 * case, so a stopped script leaves no trace in the next one.
 */
#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/input/input.h"

#include "support/headless.h"
#include "support/settings_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using engine::ScriptRunner;

class ScriptTest : public SettingsFixture {
protected:
    void SetUp() override {
        h.engine.AddSystem(input);
        // The builder runs when a script asks for the scene. Its values are chosen to be
        // recognised in print: a name with a space, a tag, a layer, a fraction and an object that
        // is switched off.
        h.engine.scenes().Add("Yard", [](engine::Scene& scene) {
            engine::SceneObject& crate = scene.CreateObject("Big Crate");
            crate.tag = "Crate";
            crate.layer = 8;
            crate.localPosition = {1.25f, -2, 0};
            crate.localRotation = 30;
            scene.CreateObject("Hidden").SetActive(false);
        });
        // The steps have to be defined before a script is loaded, or its words would be unknown.
        engine::DefineStandardSteps(runner, h.engine, Store(), input);
        h.engine.AddSystem(runner);
    }

    // Runs a whole script; returns what it printed.
    std::string Run(const std::string& script, int frameLimit = 10000) {
        // A script that Load refuses runs no frames; the reason is then in err and the exit code.
        if (runner.Load(script, "test.script")) {
            for (int i = 0; i < frameLimit && !runner.finished(); ++i) {
                h.Frames(1);
            }
        }
        return out.str();
    }

    testing_support::HeadlessEngine h;
    engine::Input input;
    // Both streams come before runner, which is constructed with them.
    std::ostringstream out;
    std::ostringstream err;
    ScriptRunner runner{h.engine, out, err};
};

TEST_F(ScriptTest, PrintsPrefsObjectsSceneAndTime) {
    // The script mixes in what the reader must cope with: a comment, an empty line, Windows line
    // ends, and two spaces inside a value, which come out as one.
    const std::string printed = Run("scene Yard   # comments and blank lines are skipped\n"
                                    "\n"
                                    "set pref Coins int -7\r\n"
                                    "set pref Volume float 0.74\n"
                                    "set pref Name string two  words\n"
                                    "print pref Coins int\n"
                                    "print pref Volume float\n"
                                    "print pref Name string\n"
                                    "print pref Missing int\n"
                                    "print object Big Crate x\n"
                                    "print object tag:Crate rotation\n"
                                    "print object Big Crate layer\n"
                                    "print object Hidden active\n"
                                    "print object Nobody y\n"
                                    "print scene\n");
    // A missing preference prints as 0 and a missing object as none, and neither stops the script.
    // The inactive object is still found by name.
    EXPECT_EQ(printed, "Coins = -7\n"
                       "Volume = 0.74\n"
                       "Name = two words\n"
                       "Missing = 0\n"
                       "Big Crate.x = 1.25\n"
                       "tag:Crate.rotation = 30\n"
                       "Big Crate.layer = 8\n"
                       "Hidden.active = false\n"
                       "Nobody.y = none\n"
                       "scene = Yard\n");
    EXPECT_EQ(runner.exitCode(), 0);
    // Reaching the end of the script asks the engine to quit.
    EXPECT_TRUE(h.engine.quitRequested);
}

TEST_F(ScriptTest, WaitsCountGameAndRealTime) {
    const std::string printed = Run("scene Yard\n"
                                    "print time   # the scene is active from the second frame on\n"
                                    "wait 2\n"
                                    "print time\n"
                                    "timescale 0.5\n"
                                    "realwait 1\n"
                                    "print time\n"
                                    "frames 6\n"
                                    "print time\n");
    // Two frames give 2 / 60 = 0.0333, and the wait adds 2. At half speed one real second adds 0.5
    // of game time, and 6 frames add 6 / 60 * 0.5 = 0.05.
    EXPECT_EQ(printed, "time = 0.0333\ntime = 2.0333\ntime = 2.5333\ntime = 2.5833\n");
}

TEST_F(ScriptTest, KeysAndAxisReachInput) {
    Run("key down Space\naxis Horizontal -0.5\n");
    // The key and the axis keep their values after the script has ended, as nothing in it released
    // them.
    EXPECT_TRUE(input.GetKey(engine::Key::Space));
    EXPECT_FLOAT_EQ(input.GetAxis("Horizontal"), -0.5f);
}

TEST_F(ScriptTest, BadScriptsStopWithTheLineAndStatusTwo) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"frames 1\nfly away\n", "test.script:2: unknown step \"fly\""},
        {"wait -1\n", "test.script:1: wait: \"-1\" is not a number of 0 or more"},
        {"wait 1 2\n", "test.script:1: wait: expects 1 word after it"},
        {"frames 1.5\n", "test.script:1: frames: expects a whole number of frames"},
        {"key down Banana\n", "test.script:1: key: unknown key \"Banana\""},
        {"axis Horizontal 2\n", "test.script:1: axis: \"2\" is not a number from -1 to 1"},
        {"axis Vertical 1\n", "test.script:1: axis: expects: axis Horizontal VALUE"},
        {"set pref Coins int 9999999999\n",
         "test.script:1: set: \"9999999999\" is not a 32-bit integer"},
        {"set pref Volume float 1e300\n",
         "test.script:1: set: \"1e300\" is beyond the range of a 32-bit float"},
        {"timescale 1e9\n", "test.script:1: timescale: \"1e9\" is not a time scale from 0 to 100"},
        {"set pref Coins double 1\n",
         "test.script:1: set: expects: set pref KEY int|float|string VALUE"},
        {"print object Car speed\n",
         "test.script:1: print: unknown field \"speed\" (x y rotation active tag layer)"},
        {"\n\nscene Atlantis\n", "test.script:3: scene: there is no scene named \"Atlantis\""},
        {"timescale 0\nwait 1\n",
         "test.script:2: wait: game time is stopped (time scale 0); use realwait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // Engine, input, streams and runner are new for each case; just the store is shared with
        // the fixture.
        testing_support::HeadlessEngine local;
        engine::Input localInput;
        std::ostringstream localOut, localErr;
        ScriptRunner localRunner(local.engine, localOut, localErr);
        engine::DefineStandardSteps(localRunner, local.engine, Store(), localInput);
        local.engine.AddSystem(localRunner);
        // A script may be refused by Load or stop while it runs; the checks below are the same for
        // both.
        if (localRunner.Load(c.script, "test.script")) {
            for (int i = 0; i < 100 && !localRunner.finished(); ++i) {
                local.Frames(1);
            }
        }
        EXPECT_EQ(localRunner.exitCode(), ScriptRunner::kFailureExitCode);
        EXPECT_EQ(localErr.str(), std::string(c.message) + "\n");
    }
}

TEST_F(ScriptTest, AWaitThatCanNeverEndFails) {
    // Stops game time once the wait is under way, as a pause button would.
    struct Freezer : engine::System {
        engine::Engine* engine = nullptr;
        void OnFrameBegin() override {
            // The wait has begun at normal speed by frame 10 and needs 5 s, about 300 frames, so
            // time stops in the middle of it. This differs from a wait that begins with the time
            // scale at 0.
            if (engine->time().frameCount == 10) {
                engine->time().timeScale = 0;
            }
        }
    } freezer;
    freezer.engine = &h.engine;
    h.engine.AddSystem(freezer);
    Run("wait 5\n");
    EXPECT_EQ(runner.exitCode(), ScriptRunner::kFailureExitCode);
    // Just the start of the message is compared, so its remaining wording is free to change.
    EXPECT_NE(err.str().find("test.script:1: game time has not moved"), std::string::npos);
    // freezer is local to the test, so the engine must not keep it.
    h.engine.RemoveSystem(freezer);
}

TEST(FormatNumber, KeepsFourDecimalsWithoutTrailingZeros) {
    EXPECT_EQ(engine::FormatNumber(3.5), "3.5");
    EXPECT_EQ(engine::FormatNumber(2), "2");
    // 1 / 60 is 0.01666..., which rounds to 0.0167.
    EXPECT_EQ(engine::FormatNumber(1.0 / 60), "0.0167");
    // Rounds to zero at four decimals, and the minus sign has to go with the digits.
    EXPECT_EQ(engine::FormatNumber(-0.00001), "0");
    EXPECT_EQ(engine::FormatNumber(-12.25), "-12.25");
}

} // namespace
