/*
 * Checks the time gaps beside the rank list on the win panel, using a hand-built screen in place
 * of a race. The constructor links the rows, the gap texts and the panel to the components, Race
 * writes names at set frames and then opens the panel, and Shown reads the outcome back as one
 * string a row.
 */
#include "platform/physics/physics_harness.h"

#include "race/levelcomplete_controller.h"
#include "scenes/race/race_gaps.h"

#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

struct Crossing {
    const char* name;
    int frame; // frames after the first, at 60 a second
};

struct Case {
    const char* what;
    std::vector<Crossing> crossings;
    std::vector<std::string> shown; // each row: "name | gap"
};

// A rank list of three rows with its gaps and a closed win panel; names are written into the
// rows at chosen frames, as the finish line does when a car crosses.
class RaceGapsTest : public ::testing::TestWithParam<Case>, public testing_support::PhysicsHarness {
protected:
    RaceGapsTest() {
        engine::SceneObject& screen = h.engine.activeScene().CreateObject("Win Screen");
        auto& controller = screen.AddComponent<LevelComplete_Controller>();
        auto& gaps = screen.AddComponent<scenes::RaceGaps>();
        // RaceGaps reaches the rank rows through the controller, so this link and the panel's are
        // set before the first frame runs.
        gaps.controller = controller;
        panel = &screen.AddChild("Win Panel");
        panel->SetActive(false);
        gaps.panel = *panel;
        for (int i = 0; i < 3; ++i) {
            rows.push_back(&screen.AddChild("Row").AddComponent<engine::Text>());
            // A row holds this text until a crossing writes a name into it.
            rows.back()->text = scenes::RaceGaps::kUnranked;
            // Row i and gap i belong together by index, so both lists must be filled in the same
            // order.
            controller.playerName.emplace_back(*rows.back());
            gapTexts.push_back(&screen.AddChild("Gap").AddComponent<engine::Text>());
            gaps.gaps.emplace_back(*gapTexts.back());
        }
        h.Frames(1);
    }

    void Race(const std::vector<Crossing>& crossings) {
        int frame = 0;
        size_t row = 0;
        for (const Crossing& c : crossings) {
            // Crossings give frames from the start, not from one another, and must be in rising
            // order: 0, 84 and 150 run 0, 84 and then 66 frames.
            h.Frames(c.frame - frame);
            frame = c.frame;
            rows[row++]->text = c.name;
        }
        // The panel opens half a second after the last crossing, and the frames after that let the
        // gaps be written.
        h.Frames(30);
        panel->SetActive(true);
        h.Frames(2);
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < rows.size(); ++i) {
            shown.push_back(rows[i]->text + " | " + gapTexts[i]->text);
        }
        return shown;
    }

    engine::SceneObject* panel = nullptr;
    std::vector<engine::Text*> rows, gapTexts;
};

TEST_P(RaceGapsTest, EachOpponentShowsItsTimeAgainstThePlayersOrThatItDidNotFinish) {
    Race(GetParam().crossings);
    EXPECT_EQ(Shown(), GetParam().shown);
}

// A gap is the opponent's frame less the player's, over 60: 84 / 60 = 1.4 and (0 - 48) / 60 =
// -0.8. In the last two cases Race never writes some of the expected names, so the components must
// fill those rows in.
INSTANTIATE_TEST_SUITE_P(
    Finishes, RaceGapsTest,
    ::testing::Values(Case{"all three cross",
                           {{"You", 0}, {"Smith", 84}, {"John", 150}},
                           {"You | ", "Smith | +1.4 s", "John | +2.5 s"}},
                      Case{"one ahead of the player",
                           {{"John", 0}, {"You", 48}},
                           {"John | -0.8 s", "You | ", "Smith | did not finish"}},
                      Case{"the player alone",
                           {{"You", 0}},
                           {"You | ", "John | did not finish", "Smith | did not finish"}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so the
        // spaces are replaced.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

} // namespace
