/*
 * Sends tagged parts over a finish line in different orders and checks which name lands in which
 * row of the win screen. Part makes an object with a collider, the test hands that collider to the
 * line's trigger handler, and Rows reads the texts back. The line's counter and the rows live
 * through a whole test, so table cases reset both.
 */
#include "platform/physics/physics_harness.h"

#include "race/levelcomplete_controller.h"
#include "race/rank_count.h"

#include "platform/physics/shape_colliders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Assigned as a string: GCC 12 at -O3 warns falsely on assigning this short literal.
const std::string kUnranked = "-";

// The finish line with a rank list of three rows; parts enter it by the tags the cars carry.
class RankCountTest : public ::testing::Test, public testing_support::PhysicsHarness {
protected:
    RankCountTest() {
        engine::SceneObject& panel = h.engine.activeScene().CreateObject("Win Screen");
        auto& controller = panel.AddComponent<LevelComplete_Controller>();
        for (int i = 0; i < 3; ++i) {
            rows.push_back(&panel.AddChild("Row").AddComponent<engine::Text>());
            rows.back()->text = kUnranked;
            // The controller refers to the same text that rows points to, so a name written
            // through it shows up in Rows.
            controller.playerName.emplace_back(*rows.back());
        }
        // Nothing here passes the controller to the line, so the line has to find it in the scene;
        // the panel is therefore built first.
        line = &h.engine.activeScene().CreateObject("Finish").AddComponent<Rank_Count>();
    }

    engine::SceneObject& Part(const std::string& tag) {
        engine::SceneObject& o = h.engine.activeScene().CreateObject(tag);
        o.tag = tag;
        // The newest collider is at the back, which is the one the tests pass to the trigger right
        // after calling Part.
        colliders.push_back(&o.AddComponent<engine::BoxCollider2D>());
        return o;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (const engine::Text* row : rows) {
            names.push_back(row->text);
        }
        return names;
    }

    std::vector<engine::Text*> rows;
    std::vector<engine::Collider2D*> colliders;
    Rank_Count* line = nullptr;
};

TEST_F(RankCountTest, RowsFollowTheCrossingOrder) {
    struct Case {
        std::vector<std::string> crossing;
        std::vector<std::string> rows;
    };
    // The tag decides the name and the order decides the row: CoinTrigger2 crossing first puts
    // John in row one. Car and Car1 take no place, so in the last case You still comes first.
    const Case cases[] = {
        {{"CoinTrigger2", "CoinTrigger", "CoinTrigger1"}, {"John", "You", "Smith"}},
        {{"CoinTrigger", "CoinTrigger1", "CoinTrigger2"}, {"You", "Smith", "John"}},
        {{"CoinTrigger1", "CoinTrigger2"}, {"Smith", "John", "-"}},
        {{"Car", "Car1", "CoinTrigger"}, {"You", "-", "-"}},
    };
    for (const Case& c : cases) {
        line->rankCount = 0;
        for (engine::Text* row : rows) {
            row->text = kUnranked;
        }
        for (const std::string& tag : c.crossing) {
            engine::SceneObject& part = Part(tag);
            line->OnTriggerEnter2D(*colliders.back());
            // rfind from position 0 tests for a prefix: "CoinTrigger2" matches, "Car1" does not.
            const bool ranked = tag.rfind("CoinTrigger", 0) == 0;
            EXPECT_EQ(part.activeSelf(), !ranked) << tag << ": a ranked trigger is switched off";
        }
        EXPECT_EQ(Rows(), c.rows);
    }
}

TEST_F(RankCountTest, AFourthEntryDoesNotWritePastTheRows) {
    for (const char* tag : {"CoinTrigger", "CoinTrigger1", "CoinTrigger2", "CoinTrigger"}) {
        Part(tag);
        line->OnTriggerEnter2D(*colliders.back());
    }
    // The counter goes on past the three rows, so it cannot serve as a row index without a check
    // against the number of rows.
    EXPECT_EQ(line->rankCount, 4);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"You", "Smith", "John"}));
}

} // namespace
