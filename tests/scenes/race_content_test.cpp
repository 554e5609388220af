/*
 * Checks what a race scene is built from and what it shows at each stage, from the level templates
 * to the win panel. Most tests set the store, open a track and wait with RunUntil for a stage such
 * as the opponents existing, the race opening or the race ending, then look objects up by name or
 * component. The level check is different: it instantiates the templates directly, without opening
 * a track.
 */
#include "race_fixture.h"

#include "race/active_level.h"
#include "race/bubble_load.h"
#include "race/game_manager.h"
#include "race/rank_count.h"
#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"
#include "scenes/levels/level_table.h"
#include "scenes/levels/level_templates.h"
#include "scenes/race/finish_banner.h"
#include "scenes/race/player_marker.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"
#include "support/ad_stage.h"

#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <algorithm>

namespace {

using testing_support::RaceFixture;

class RaceContentTest : public RaceFixture {};

// Looks at direct children only and compares the points as the colliders store them, with no
// child's position added. Content without an edge collider gives 0, which fails the caller's
// check.
float FarthestGround(const engine::SceneObject& content) {
    float farthest = 0;
    for (int i = 0; i < content.ChildCount(); ++i) {
        if (const auto* edge = content.Child(i).GetComponent<engine::EdgeCollider2D>()) {
            for (const engine::Vec2 p : edge->points) {
                farthest = std::max(farthest, p.x);
            }
        }
    }
    return farthest;
}

TEST_F(RaceContentTest, EveryLevelHasGroundPastTheGoalAndTheFinishAtItsDistance) {
    for (bool night : {false, true}) {
        for (int level = 0; level < scenes::kLevelsPerTrack; ++level) {
            const std::string name = Active_Level::ContentName(night, level);
            const engine::Template* t = h.engine.resources().LoadTemplate(name);
            ASSERT_NE(t, nullptr) << name;
            // Placed at the origin, so the finish line's x can be compared with the table's
            // distance as it is.
            engine::SceneObject& content = h.engine.Instantiate(*t, {}, 0);
            const float distance =
                static_cast<float>(scenes::DistancesFor(night)[static_cast<size_t>(level)]);
            const engine::SceneObject* line = content.FindChild(scenes::kFinishLineName);
            ASSERT_NE(line, nullptr) << name;
            EXPECT_TRUE(line->GetComponent<Rank_Count>()) << name;
            EXPECT_FLOAT_EQ(line->Position().x, distance) << name;
            // The goal lies kGoalBeyondDistance after the finish line, and the ground has to reach
            // at least 100 units further than that.
            EXPECT_GE(FarthestGround(content), distance + Active_Level::kGoalBeyondDistance + 100)
                << name;
            // The frame after Destroy lets the engine clear this level away before the next one is
            // created.
            h.engine.Destroy(content);
            h.Frames(1);
        }
    }
}

TEST_F(RaceContentTest, EachTrackCreatesTheChosenLevelOfItsSet) {
    // Stored once and kept through the loop: the index stays 5 while the track's Nigh_Mode decides
    // which set the content name comes from.
    Store().SetInt(keys::SelectedLevel, 5);
    for (const scenes::TrackInfo& track : scenes::TrackTable()) {
        Open(std::string(track.scene));
        EXPECT_TRUE(Find(Active_Level::ContentName(track.Nigh_Mode, 5))) << track.scene;
        EXPECT_EQ(h.engine.scenes().ActiveSceneName(), track.scene);
    }
}

TEST_F(RaceContentTest, TheGroundIsPaintedInTheTracksTheme) {
    Open("Track2");
    const art::Palette& desert = art::PaletteFor(art::Theme::Desert, false);
    // The ground is recognised by the name of its sprite, as the object's own name is not relied
    // on.
    const engine::SceneObject* ground = h.engine.FindAny([](engine::SceneObject& o) {
        const auto* r = o.GetComponent<engine::SpriteRenderer>();
        return r != nullptr && r->sprite && r->sprite->name == "Ground";
    });
    ASSERT_NE(ground, nullptr);
    const auto& shapes = ground->GetComponent<engine::SpriteRenderer>()->sprite->shapes;
    EXPECT_TRUE(std::any_of(shapes.begin(), shapes.end(), [&](const engine::SpriteShape& s) {
        return s.fill == desert.groundTop;
    }));
    // The second half of the check: ground that carried the desert colour but still had
    // countryside grass among its shapes would fail here.
    EXPECT_FALSE(std::any_of(shapes.begin(), shapes.end(), [](const engine::SpriteShape& s) {
        return s.fill == scenes::GroundStyle(art::Theme::Countryside, false).grass;
    }));
}

TEST_F(RaceContentTest, TheControlsShowWhenTheRaceOpens) {
    Open("Track1");
    // Before the start the gas must not be found, while the pause control and the captions are
    // there already. This has to be read before RunUntil moves the race on.
    EXPECT_FALSE(Find(std::string(controls::Gas)));
    EXPECT_TRUE(Find(std::string(controls::Pause)));
    EXPECT_TRUE(Find("Level Captions"));
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
    for (const char* control : {"Gas", "Brake", "Jump", "Horn"}) {
        EXPECT_TRUE(Find(control)) << control;
    }
}

TEST_F(RaceContentTest, APresentAccessPointIsAskedWhereTheRaceCallsIt) {
    // Set up before Open, because the banner is asked for while the level is being created and a
    // later stage would miss that call.
    testing_support::AdStage ads(h.engine);
    Open("Track1");
    EXPECT_TRUE(ads.net.banner() && ads.net.banner()->shown)
        << "the banner is asked for when the level is created";
    h.RunRealSeconds(4);
    ASSERT_TRUE(Tap(std::string(controls::Pause)));
    // A count of exactly 1 shows that pausing asked once: a missing request gives 0, a repeated
    // one 2.
    EXPECT_EQ(ads.log.Count("error: Interstitial ad is not ready yet."), 1);
    ASSERT_TRUE(Tap("Resume"));
    // Opens the win menu by hand, so that its button can be tapped without driving a race to the
    // end.
    BubbleLoad::instance->GameManager->youWinMenu->SetActive(true);
    ASSERT_TRUE(Tap("Double Coins"));
    EXPECT_EQ(ads.log.Count("error: Rewarded ad is not ready yet."), 1);
}

} // namespace

namespace {

// Whatever car the player picked, the opponents are other models, so the player's car is the
// only one of its look on the track.
TEST_F(RaceContentTest, OpponentsNeverDriveThePlayersModel) {
    for (int car = 0; car < static_cast<int>(scenes::CarTable().size()); ++car) {
        SCOPED_TRACE("car " + std::to_string(car));
        Store().SetInt(keys::SelectedCar, car);
        Open("Track1");
        StartPoint& start = *StartPoint::instance;
        // Both opponents' names are read below, so the test waits until the second one exists too.
        ASSERT_TRUE(RunUntil([&] { return bool(start.Newcar1); }));
        // The name is taken from the root, since the controller may sit on an object further down
        // in the car.
        const std::string& mine = start.playerCar->gameObject().root().name;
        EXPECT_NE(start.Newcar->name, mine);
        EXPECT_NE(start.Newcar1->name, mine);
    }
}

} // namespace

namespace {

// The "YOU" tag hangs over the player's car, not the others, and goes a few seconds into the
// race.
TEST_F(RaceContentTest, TheYouTagMarksThePlayersCarForTheFirstSeconds) {
    Open("Track1");
    StartPoint& start = *StartPoint::instance;
    ASSERT_TRUE(RunUntil([&] { return bool(start.Newcar1); }));
    // Gives the marker a frame to place itself once the cars exist.
    h.Frames(1);
    engine::SceneObject* marker = Find("You Marker");
    ASSERT_NE(marker, nullptr);
    ASSERT_TRUE(marker->activeInHierarchy());
    const auto* camera =
        h.engine.FindWithTag(engine::kMainCameraTag)->GetComponent<engine::Camera>();
    // Gives a position across the view on the same scale as the marker's anchor, so the two can be
    // subtracted directly.
    const auto viewX = [camera](const engine::SceneObject& o) {
        return camera->WorldToViewportPoint(o.Position()).x;
    };
    const float at = marker->GetComponent<engine::RectTransform>()->anchorMin.x;
    const float mine = viewX(start.playerCar->gameObject());
    EXPECT_NEAR(at, mine, 0.05f);
    // The gap to the opponent must be more than twice the 0.05 allowed for the player's car, so a
    // tag hanging over the wrong car cannot pass.
    EXPECT_GT(std::fabs(at - viewX(*start.Newcar)), 0.1f);
    ASSERT_TRUE(RunUntil([&] { return start.isRace; }));
    // The time counts from the opening of the race, which is why the wait for isRace comes first.
    // The extra half second keeps the check clear of the exact moment the tag goes.
    h.RunRealSeconds(scenes::PlayerMarker::kRaceSeconds + 0.5f);
    EXPECT_FALSE(marker->activeInHierarchy());
}

} // namespace

namespace {

// The race end is marked at once: the banner and the confetti come, and the banner is gone
// before the win panel opens over it.
TEST_F(RaceContentTest, TheRaceEndShowsAFinishBannerWithConfetti) {
    Autopilot autopilot(h.engine, ui);
    // The autopilot is a local object that the engine runs as a system, so it is switched off and
    // removed again before the test returns.
    h.engine.AddSystem(autopilot);
    autopilot.SetOn(true);
    Open("Track1");
    const GameManager* manager =
        h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    const auto* finish = h.engine.FindObjectOfType<scenes::FinishBanner>();
    ASSERT_NE(finish, nullptr);
    // Taken from the component's reference while the banner is still switched off, and kept so
    // that the same object can be watched going on and off.
    engine::SceneObject* banner = finish->banner.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->name, "Finish Banner");
    EXPECT_FALSE(banner->activeSelf());
    // The banner reacts to the finish in a frame of its own, so one more frame runs before it is
    // read.
    ASSERT_TRUE(RunUntil([&] { return manager->Finished; }));
    h.Frames(1);
    EXPECT_TRUE(banner->activeSelf());
    EXPECT_EQ(banner->FindChild("Finish Text")->GetComponent<engine::Text>()->text, "Finish!");
    ASSERT_NE(Find("Confetti"), nullptr);
    // The first frame in which the panel is found is the one that counts: the banner must be off
    // by then, not some time later.
    ASSERT_TRUE(RunUntil([this] { return Find(scenes::kWinPanelName) != nullptr; }));
    EXPECT_FALSE(banner->activeSelf());
    autopilot.SetOn(false);
    h.engine.RemoveSystem(autopilot);
}

} // namespace
