/*
 * Drives one full race on the first level of track 1 with an autopilot at the pedals and checks
 * what happens when, from the scene's start to the next level. SecondsUntil runs the game until a
 * condition holds and returns the game time passed since a given start, so successive waits can
 * share one origin. The order of the steps matters: each wait moves the same race on, and the
 * checks after it read the state at that moment.
 */
#include "race_fixture.h"

#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/game_manager.h"
#include "race/levelcomplete_controller.h"
#include "race/setting_ai_car.h"
#include "scenes/levels/level_table.h"
#include "scenes/race/race_panels.h"
#include "state/controls.h"
#include "vehicle/car_orders.h"

#include "platform/physics/layers.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <optional>

namespace {

using testing_support::RaceFixture;

// Frames are 1/60 s apart and each wait of the timetable ends on the first frame at or past
// its time, so an event may come a frame or two late; the timetable holds to the tenth.
constexpr double kTimetableSlack = 0.05;

class RaceTimelineTest : public RaceFixture {
protected:
    RaceTimelineTest() {
        Store().SetInt(keys::currentTrack, 1);
        Store().SetInt(keys::SelectedLevel, 0);
        // The flag is static, so a value left by an earlier race would outlast it; if it were
        // already true, the wait for it would end at once, near 3.5 s instead of 4.5 s.
        StartPoint::isReadCarData = false;
    }
    double Now() const { return const_cast<RaceTimelineTest*>(this)->h.engine.time().time; }

    // Game seconds from the scene's start until `done`.
    std::optional<double> SecondsUntil(double start, const std::function<bool()>& done) {
        // A condition that does not come true gives an empty result, so the caller's ASSERT_TRUE
        // stops the test before a time is read.
        if (!RunUntil(done)) {
            return std::nullopt;
        }
        return Now() - start;
    }
};

// Checks one opponent soon after it appears: its place ahead of the start, its tags, its layer and
// its drawing order. The orders are absolute, so the caller adds the car's base to the part's
// offset; both wheels must share one order.
void ExpectOpponent(const engine::SceneObject& root, float startX, float ahead, const char* body,
                    const char* coin, int bodyOrder, int wheelOrder) {
    const auto& parts = root.GetComponent<Setting_AiCar>()->Vehicle_Parts;
    EXPECT_NEAR(root.Position().x, startX + ahead, 1e-3f) << body;
    EXPECT_EQ(parts[Setting_AiCar::kBody]->tag, body);
    EXPECT_EQ(parts[Setting_AiCar::kPickupTrigger]->tag, coin);
    EXPECT_EQ(root.layer, engine::Physics2D::NameToLayer("IgnoreRaycast1"));
    for (const auto& part : parts) {
        EXPECT_EQ(part->layer, root.layer) << part->name;
    }
    const auto order = [&](int index) {
        return parts[static_cast<size_t>(index)]
            ->GetComponent<engine::SpriteRenderer>()
            ->sortingOrder;
    };
    EXPECT_EQ(order(Setting_AiCar::kBodySprite), bodyOrder) << body;
    EXPECT_EQ(order(Setting_AiCar::kFirstWheelSprite), wheelOrder) << body;
    EXPECT_EQ(order(Setting_AiCar::kSecondWheelSprite), wheelOrder) << body;
}

TEST_F(RaceTimelineTest, AWholeRaceFollowsTheTimetable) {
    Autopilot autopilot(h.engine, ui);
    h.engine.AddSystem(autopilot);
    autopilot.SetOn(true);
    const double start = Open("Track1");
    StartPoint& sp = *StartPoint::instance;
    // Both opponents are placed relative to this x: 8.25 ahead for the first and twice that, 16.5,
    // for the second.
    const float startX = sp.gameObject().Position().x;
    ASSERT_TRUE(sp.playerCar);

    const auto first = SecondsUntil(start, [&] { return bool(sp.Newcar); });
    ASSERT_TRUE(first);
    EXPECT_NEAR(*first, 0.5, kTimetableSlack);
    ExpectOpponent(*sp.Newcar, startX, 8.25f, "Car1", "CoinTrigger1",
                   car_orders::kFirstOpponent + car_orders::kBody,
                   car_orders::kFirstOpponent + car_orders::kWheel);
    const auto second = SecondsUntil(start, [&] { return bool(sp.Newcar1); });
    ASSERT_TRUE(second);
    EXPECT_NEAR(*second, 1.0, kTimetableSlack);
    ExpectOpponent(*sp.Newcar1, startX, 16.5f, "Car2", "CoinTrigger2",
                   car_orders::kSecondOpponent + car_orders::kBody,
                   car_orders::kSecondOpponent + car_orders::kWheel);

    // Before 3.5 s the gas is refused however it is reached.
    EXPECT_FALSE(Tap("Gas")) << "the pedals are hidden before the race opens";
    EXPECT_EQ(sp.playerCar->HoriTemp, 0);
    EXPECT_FALSE(sp.IsRacePress);

    const auto opens = SecondsUntil(start, [&] { return sp.isRace; });
    ASSERT_TRUE(opens);
    EXPECT_NEAR(*opens, 3.5, kTimetableSlack);
    // The AI roles come in two steps: when the race opens the second car is already on AI and the
    // first is not; the first has changed over by the time isReadCarData is set, about a second
    // later.
    EXPECT_TRUE(sp.CarController2->isAI);
    EXPECT_FALSE(sp.CarController1->isAI);

    const auto roles = SecondsUntil(start, [&] { return StartPoint::isReadCarData; });
    ASSERT_TRUE(roles);
    EXPECT_NEAR(*roles, 4.5, kTimetableSlack);
    EXPECT_TRUE(sp.CarController1->isAI);
    EXPECT_EQ(sp.playerCar->maxSpeed, CarController::kPlayerMaxSpeed);
    EXPECT_EQ(sp.playerCar->powerTemp, CarController::kPlayerPower);
    for (const CarController* ai : {sp.CarController1.get(), sp.CarController2.get()}) {
        EXPECT_EQ(ai->maxSpeed, CarController::kAiMaxSpeed);
        EXPECT_EQ(ai->powerTemp, CarController::kAiPower);
    }
    EXPECT_GT(sp.playerCar->HoriTemp, 0) << "the autopilot holds the gas pedal";

    GameManager& manager = *h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    // The goal lies 15 past the level's table distance and the race ends 5 short of the goal: a
    // table distance of 500 would give a goal of 515 and an end just past x = 510.
    const float finishX = static_cast<float>(manager.targetDistance - 5);
    EXPECT_EQ(manager.targetDistance, scenes::kDayDistances[0] + 15);
    bool endedEarly = false;
    // The condition is also a probe: while the car is at or before finishX it latches an early
    // Finished, and the first check that sees the car beyond it ends the run, so Finished must be
    // set by then.
    ASSERT_TRUE(RunUntil([&] {
        const bool past = sp.playerCar->gameObject().Position().x > finishX;
        if (!past) {
            endedEarly = endedEarly || manager.Finished;
        }
        return past;
    })) << "the car never reached the goal";
    EXPECT_FALSE(endedEarly);
    EXPECT_TRUE(manager.Finished) << "ends on the first frame past goal - 5";
    // Taken before another frame is run, so that the panel's 3 s count from the finish and not
    // from the scene's start.
    const double end = Now();

    CarController& car = *sp.playerCar;
    EXPECT_EQ(car.maxSpeed, 0);
    EXPECT_EQ(car.HoriTemp, 0);
    EXPECT_EQ(car.EngineSoundS->volume, 0);
    for (const CarController* c : {&car, sp.CarController1.get(), sp.CarController2.get()}) {
        EXPECT_FALSE(c->smoke->gameObject().activeSelf());
        EXPECT_FALSE(c->wheelParticle->gameObject().activeSelf());
    }
    EXPECT_EQ(Store().GetInt(keys::Ad, 0), 1);
    EXPECT_FALSE(Find(std::string(controls::Gas))) << "controls hidden at the finish";

    // The panel is still inactive at this point, so the search has to reach inactive objects; its
    // activeSelf is then polled.
    engine::SceneObject* panel =
        h.engine.FindAny([](engine::SceneObject& o) { return o.name == scenes::kWinPanelName; });
    ASSERT_NE(panel, nullptr);
    const auto opened = SecondsUntil(end, [&] { return panel->activeSelf(); });
    ASSERT_TRUE(opened);
    EXPECT_NEAR(*opened, 3.0, kTimetableSlack);
    // The wallet started empty, so the race's coins are all it holds.
    EXPECT_EQ(BubbleLoad::instance->coin_textWin->text, std::to_string(manager.Coins));
    EXPECT_GT(manager.Coins, 0) << "the level's coins lie on the car's way";
    const auto& rows = LevelComplete_Controller::instance->playerName;
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const auto& row) {
        return row->text == "You";
    })) << "the player crossed the finish line at the level's distance";
    h.Frames(1);
    EXPECT_FALSE(sp.Newcar);
    EXPECT_FALSE(sp.Newcar1);
    EXPECT_EQ(Store().GetInt(keys::MapUnlockedLevels(1), 0), 1);
    EXPECT_EQ(Store().GetInt(keys::SelectedLevel, 0), 1);
    h.engine.RemoveSystem(autopilot);

    // The win leads on to the next level of the track.
    ASSERT_TRUE(TapInto("Next Level", "Selected_Level"));
    // RaceLevel counts levels from 1 and ContentName from 0, so level 2 here is content 1, the
    // index stored as SelectedLevel after the win.
    ASSERT_TRUE(RaceLevel(2, "Track1"));
    EXPECT_TRUE(Find(Active_Level::ContentName(false, 1)));
}

} // namespace
