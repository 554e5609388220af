/*
 * Checks the items laid out along a level, first as a bare plan and then as objects on the ground.
 * The plan tests call PlanLevel and look at spacing, repeatability and the mix of features by
 * level and by day or night. The LevelItemsTest cases build hills for the same layout, place the
 * items on them and check heights, boost pad values and, last, that a car holding the gas reaches
 * the goal. LayoutOf is the common source of the layouts, so both halves test the same levels.
 */
#include "scenes/drive_fixture.h"

#include "race/start_point.h"
#include "scenes/cars/car_table.h"
#include "scenes/items/hazard_templates.h"
#include "scenes/items/item_names.h"
#include "scenes/items/level_items.h"
#include "scenes/items/register_items.h"
#include "track/booster_controller.h"

#include "platform/core/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace {

using engine::SceneObject;
using scenes::items::Feature;
using scenes::items::LevelLayout;
using scenes::items::PlanLevel;
namespace items = scenes::items;

constexpr float kLevelStart = 30;
// The goals grow from 250 to 880 over the levels.
constexpr float kFirstGoal = 250;
constexpr float kGoalPerLevel = 85;
// The ground goes on this far past the goal, so a car crossing it still has something under its
// wheels.
constexpr float kRunOut = 60;
// Added to the level to seed the night hills: level 3 uses seed 3 by day and 103 by night, so the
// two never share a seed.
constexpr uint32_t kNightSeeds = 100;
// Box2D turns a body at most a quarter turn per 50 Hz step.
constexpr float kWheelSpinLimit = 78.5f;

// Levels count from 1 here: level 1 has its goal at 250 and level 8 at 250 + 85 * 7 = 845.
LevelLayout LayoutOf(int level, bool night) {
    return {level, night, kLevelStart, kFirstGoal + kGoalPerLevel * static_cast<float>(level - 1)};
}

// HazardShare counts by this list, so a new kind of hazard has to be added here to be included.
bool IsHazard(Feature f) {
    return f == Feature::Crates || f == Feature::Wreck || f == Feature::Drum;
}

// Needs a plan with at least one placement, as an empty one gives 0 / 0, which is not a number and
// fails every comparison.
float HazardShare(const LevelLayout& layout) {
    const auto plan = PlanLevel(layout);
    const auto hazards = std::count_if(
        plan.begin(), plan.end(), [](const items::Placement& p) { return IsHazard(p.feature); });
    return static_cast<float>(hazards) / static_cast<float>(plan.size());
}

TEST(LevelPlanTest, EveryLevelFillsItsTrackAndKeepsBoostsClearOfTheGoal) {
    for (bool night : {false, true}) {
        for (int level = 1; level <= 8; ++level) {
            SCOPED_TRACE((night ? "night " : "day ") + std::to_string(level));
            const LevelLayout layout = LayoutOf(level, night);
            const auto plan = PlanLevel(layout);
            ASSERT_FALSE(plan.empty());
            EXPECT_EQ(plan, PlanLevel(layout)) << "the same every run";
            // Far behind any track, so the first pad passes the spacing check.
            float lastPad = -1e9f;
            for (const items::Placement& p : plan) {
                EXPECT_GE(p.x, layout.startX);
                // A placement owns a whole section, and the section's end must not pass the goal.
                EXPECT_LE(p.x + items::SectionLength(level), layout.goalX);
                if (p.feature == Feature::BoostPad) {
                    EXPECT_GE(layout.goalX - p.x, items::kBoostReach);
                    // Also relies on the plan running from start to goal: a pad listed out of
                    // order gives a negative gap and fails.
                    EXPECT_GT(p.x - lastPad, items::kBoostReach / 2);
                    lastPad = p.x;
                }
            }
        }
    }
}

TEST(LevelPlanTest, LaterLevelsAreHarderAndNightsDifferFromDays) {
    for (bool night : {false, true}) {
        // The margin is in absolute share: if a fifth of level 1 is hazards, level 8 needs more
        // than 0.35.
        EXPECT_GT(HazardShare(LayoutOf(8, night)), HazardShare(LayoutOf(1, night)) + 0.15f);
        EXPECT_LT(items::SectionLength(8), items::SectionLength(1));
    }
    // Summed over all eight levels, so the odd mix of a single level does not decide the
    // comparison.
    std::map<Feature, int> day, night;
    for (int level = 1; level <= 8; ++level) {
        for (const auto& p : PlanLevel(LayoutOf(level, false))) {
            ++day[p.feature];
        }
        for (const auto& p : PlanLevel(LayoutOf(level, true))) {
            ++night[p.feature];
        }
    }
    EXPECT_GT(day[Feature::Fruit], 2 * night[Feature::Fruit]) << "days are rich in fruit";
    EXPECT_GT(night[Feature::Drum], day[Feature::Drum]) << "nights burn more drums";
    EXPECT_GT(night[Feature::FuelCoins], day[Feature::FuelCoins]);
}

// Placed into real ground: everything sits on or above it, pads hand back drivable values.
class LevelItemsTest : public testing_support::DriveFixture {
protected:
    scenes::HeightProfile Hills(const LevelLayout& layout) {
        scenes::RollingHills hills;
        hills.seed = static_cast<uint32_t>(layout.level) + (layout.night ? kNightSeeds : 0);
        hills.length = layout.goalX + kRunOut - hills.startX;
        for (scenes::HillWave& wave : hills.waves) {
            // Hills grow with the level: level 1 keeps the heights as they are and level 8 gets 1
            // + 0.12 * 7 = 1.84 times as much.
            wave.amplitude *= 1 + 0.12f * static_cast<float>(layout.level - 1);
        }
        return scenes::MakeRollingHills(hills);
    }
    SceneObject& Content(const LevelLayout& layout) {
        // The terrain has to come first, because placing the items asks the ground for its height
        // at each x.
        Terrain(Hills(layout));
        return h.engine.Instantiate({"Content",
                                     [this, layout](SceneObject& root) {
                                         items::PlaceLevelItems(root, layout, [this](float x) {
                                             return ground.HeightAt(x);
                                         });
                                     }},
                                    {}, 0);
    }
};

TEST_F(LevelItemsTest, ItemsStandOnTheGroundAndDayAndNightLookDifferent) {
    // Indexed by the night flag: 0 is day and 1 is night.
    std::map<std::string, int> names[2];
    for (bool night : {false, true}) {
        SceneObject& content = Content(LayoutOf(8, night));
        float lowestSlack = 1e9f;
        for (int i = 0; i < content.ChildCount(); ++i) {
            const SceneObject& item = content.Child(i);
            ++names[night][item.name];
            const float x = item.localPosition.x;
            // The smallest height above ground over all items, so one buried item is enough to
            // fail the check after the loop.
            lowestSlack = std::min(lowestSlack, item.localPosition.y - ground.HeightAt(x));
        }
        EXPECT_GT(lowestSlack, -0.05f) << "nothing is buried";
        h.engine.Destroy(content);
        h.Frames(1);
    }
    EXPECT_GT(names[0][items::kWindmill], 0);
    EXPECT_EQ(names[1][items::kWindmill], 0);
    EXPECT_GT(names[1][items::kLamp], 0);
    EXPECT_EQ(names[0][items::kLamp], 0);
    for (const auto& set : names) {
        EXPECT_GT(set.at(items::kCoin), 10);
    }
}

TEST_F(LevelItemsTest, BoostPadsKeepTheCarWithinWhatItsWheelsCanTurn) {
    float smallestWheel = 1e9f;
    for (const scenes::CarModel& car : scenes::CarTable()) {
        smallestWheel = std::min(smallestWheel, car.wheelRadius);
    }
    for (int level = 1; level <= 8; ++level) {
        SceneObject& content = Content(LayoutOf(level, false));
        for (int i = 0; i < content.ChildCount(); ++i) {
            if (const auto* pad = content.Child(i).GetComponent<Booster_Controller>()) {
                // The wheel's turning limit times its radius is the highest rolling speed, and
                // pads may use less than 80 percent of it. A smallest wheel of 0.5 m would allow
                // 78.5 * 0.5 * 0.8 = 31.4 m/s.
                EXPECT_LT(pad->MaxSpeed, kWheelSpinLimit * smallestWheel * 0.8f);
                EXPECT_GT(pad->MaxSpeed, CarController::kPlayerMaxSpeed);
                // What a pad leaves behind must be the player's ordinary speed cap and power, or
                // the car would drive differently for the rest of the level.
                EXPECT_FLOAT_EQ(pad->MaxSpeedDown, CarController::kPlayerMaxSpeed);
                EXPECT_EQ(pad->motorPowerDown, static_cast<int32_t>(CarController::kPlayerPower));
                EXPECT_LE(pad->speedDown, pad->MaxSpeedDown);
            }
        }
        h.engine.Destroy(content);
        h.Frames(1);
    }
}

// A player car holding the gas gets through every item of every level to the goal, slow
// motion included, within a game-time bound per metre.
TEST_F(LevelItemsTest, ACarHoldingTheGasGetsThroughEveryLevel) {
    // Level 1 gets 0.15 * 250 = 37.5 seconds and level 8 about 127, which asks for an average of
    // some 6.7 m/s.
    constexpr float kSecondsPerMetre = 0.15f;
    for (int level = 1; level <= 8; ++level)
        for (bool night : {false, true}) {
            SCOPED_TRACE((night ? "night " : "day ") + std::to_string(level));
            // Noted before anything is built, so that the cleanup takes away this round's roots
            // and leaves the earlier ones.
            const int rootsBefore = h.engine.activeScene().RootCount();
            const LevelLayout layout = LayoutOf(level, night);
            Content(layout);
            SceneObject& startObject = h.engine.activeScene().CreateObject("Start");
            // The object is inactive before StartPoint is added; the instance, the car and the
            // race flags are then set by hand, so the race counts as open at once.
            startObject.SetActive(false);
            StartPoint& start = startObject.AddComponent<StartPoint>();
            StartPoint::instance = start;
            CarController& car = CarOnTrack(0);
            start.playerCar = car;
            start.isRace = true;
            start.IsRacePress = true;
            car.Acceleration();
            const auto seconds = SecondsUntil(
                [&car, &layout] { return car.gameObject().Position().x > layout.goalX; },
                kSecondsPerMetre * layout.goalX);
            EXPECT_TRUE(seconds.has_value()) << "stuck at x = " << car.gameObject().Position().x;
            // The car may reach the goal while slow motion is still on, and the next level must
            // not inherit it.
            h.engine.time().timeScale = 1;
            DestroyRootsFrom(rootsBefore); // every level on fresh ground
        }
}

} // namespace
