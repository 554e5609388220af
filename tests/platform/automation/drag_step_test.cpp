/*
 * Checks the script step that drags a UI object by name. Run plays a script on its own runner and
 * returns the frames it took, leaving the exit code and messages in the fixture. One test compares
 * frame counts and the panel the list ends on, while a small system records the position of the
 * list at the end of each frame; the other compares the exact messages of drags that are refused.
 */
#include "platform/automation/script_runner.h"
#include "platform/automation/ui_steps.h"

#include "../ui/scroll_list_fixture.h"

#include <sstream>

namespace {

class DragStepTest : public ScrollListFixture {
protected:
    // Runs the script to its end; the frames it took.
    int Run(const std::string& script) {
        std::ostringstream out;
        engine::ScriptRunner runner(h.engine, out, err);
        engine::DefineUiSteps(runner, ui, nullptr);
        h.engine.AddSystem(runner);
        int frames = 0;
        if (runner.Load(script, "ui.script")) {
            // If Load refuses the script, no frame is run and 0 is returned; the limit of 1000
            // ends a script that would not finish.
            for (; frames < 1000 && !runner.finished(); ++frames) {
                h.Frames(1);
            }
        }
        // The runner is local to this call, so the engine must not keep it.
        h.engine.RemoveSystem(runner);
        exitCode = runner.exitCode();
        return frames;
    }

    std::ostringstream err;
    int exitCode = 0;
};

TEST_F(DragStepTest, ADragMovesAListStepByStepInCanvasUnits) {
    struct Case {
        const char* script;
        engine::Vec2 screen;
        int frames; // the drag's, and the frame the step ends in
        int panel;
    };
    // Frames are the drag's seconds times 60, plus one: 1 s gives 61 and 0.5 s gives 31. Without
    // SECONDS the drag lasts 0.2 s, 12 + 1 = 13. That short one still turns a panel, although it
    // covers 200 units and not 700.
    const Case cases[] = {
        {"drag Cars -700 0 1\n", {1280, 720}, 61, 1},
        // Canvas units: on a screen twice as large the finger moves twice as far.
        {"drag Cars -700 0 1\n", {2560, 1440}, 61, 1},
        {"drag Cars 700 0 0.5\n", {1280, 720}, 31, 0},
        {"drag Cars -200 0\n", {1280, 720}, 13, 1}, // 0.2 s: a flick
        // A name that ends in a number is followed by all three numbers.
        {"drag Play 0 -700 0 1\n", {1280, 720}, 61, 1},
    };
    auto& list = BuildList();
    struct Watch : engine::System {
        const engine::ScrollSnap* list;
        std::vector<float> positions;
        void OnFrameEnd() override { positions.push_back(list->Position()); }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        ui.SetScreenSize(c.screen);
        // Puts the list back on panel 0, since the case before may have left it on panel 1.
        list.JumpToPanel(0);
        Watch watch;
        watch.list = &list;
        h.engine.AddSystem(watch);
        EXPECT_EQ(Run(c.script), c.frames);
        h.engine.RemoveSystem(watch);
        EXPECT_EQ(exitCode, 0) << err.str();
        EXPECT_EQ(list.CurrentPanel(), c.panel);
        int moves = 0; // frames in which the list followed the finger
        for (size_t i = 1; i < watch.positions.size(); ++i) {
            moves += watch.positions[i] != watch.positions[i - 1] ? 1 : 0;
        }
        // For a drag of 61 frames there are 60 differences between positions, and at least 58 must
        // show movement. A list that jumped to its goal in one step would fail.
        EXPECT_GE(moves, c.frames - 3);
        Settle();
    }
}

TEST_F(DragStepTest, DragsThatCannotWorkStopTheScript) {
    BuildList();
    // The label is shown but takes no pointer hits, so it is found by name and then has nothing
    // under its centre to drag.
    Place("Label", {0, 1}, {60, -60}, {50, 50}).GetComponent<engine::Image>()->raycastTarget =
        false;
    struct Case {
        const char* script;
        const char* message;
    };
    // The fourth case shows how the words are split: the last three numbers are taken as DX 0, DY
    // -700 and SECONDS 0, which leaves "Play" as the name and a duration that is refused.
    const Case cases[] = {
        {"drag Cars 10\n", "ui.script:1: drag: expects NAME DX DY [SECONDS]\n"},
        {"drag -10 0\n", "ui.script:1: drag: expects NAME DX DY [SECONDS]\n"},
        {"drag Cars x 0\n", "ui.script:1: drag: expects NAME DX DY [SECONDS]\n"},
        {"drag Play 0 -700 0\n", "ui.script:1: drag: SECONDS must be more than 0\n"},
        {"drag Nobody 10 0\n", "ui.script:1: drag: no UI object named \"Nobody\" is shown\n"},
        {"drag Label 10 0\n",
         "ui.script:1: drag: nothing at the centre of \"Label\" can be dragged\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // err belongs to the fixture and gathers text, so it is emptied to compare one case's
        // message alone.
        err.str("");
        Run(c.script);
        EXPECT_EQ(exitCode, engine::ScriptRunner::kFailureExitCode);
        EXPECT_EQ(err.str(), c.message);
    }
}

} // namespace
