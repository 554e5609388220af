/*
 * Checks how a race looks: captions, coins, headlights, the speed gauge and, above all, what is
 * drawn in front of what. For the drawing order, the sorting orders found under an object are
 * reduced to a lowest and a highest value, and two objects count as drawn whole when their ranges
 * do not meet. OpenLevel picks the track and level through the store, and the tests that need
 * opponents wait for the second one before they measure.
 */
#include "drawings.h"
#include "race_fixture.h"

#include "race/active_level.h"
#include "race/ghost_race.h"
#include "race/replay_viewer.h"
#include "scenes/items/item_names.h"
#include "scenes/levels/level_table.h"
#include "scenes/race/goal_caption.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"
#include "track/y.h"

#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <algorithm>
#include <climits>
#include <set>
#include <string>

namespace {

using testing_support::RaceFixture;

// The lowest and the highest sorting order among some drawings.
struct Orders {
    // The limits start reversed, so the first Add sets both. A low still at INT_MAX means that
    // nothing was added, which the item test relies on.
    int low = INT_MAX;
    int high = INT_MIN;
    void Add(int order) {
        low = std::min(low, order);
        high = std::max(high, order);
    }
};

// The orders of every drawing under `o` into `parts`, or of its particle systems into
// `effects` when that is given.
void Collect(const engine::SceneObject& o, Orders& parts, Orders* effects = nullptr) {
    testing_support::ForEachDrawing(o, [&](const engine::Drawable& d) {
        // Without `effects`, particle systems count as ordinary parts.
        const bool effect = effects != nullptr && d.kind() == engine::DrawKind::Particles;
        (effect ? *effects : parts).Add(d.sortingOrder);
    });
}

// Passes no `effects`, so a car's own particles widen its range and have to keep to the car's
// layer as well.
Orders CarOrders(const engine::SceneObject& root) {
    Orders orders;
    Collect(root, orders);
    return orders;
}

class RaceLooksTest : public RaceFixture {
protected:
    // Tracks count from 1 and levels from 0. The store is written before Open, so that the scene
    // is created with this choice.
    void OpenLevel(int track, int level) {
        Store().SetInt(keys::currentTrack, track);
        Store().SetInt(keys::SelectedLevel, level);
        Open(std::string(scene_names::Track(track)));
    }
    // Valid only while the caption exists, so it cannot be used once the captions have gone.
    const engine::Text& Caption(const std::string& name) {
        return *Find(name)->GetComponent<engine::Text>();
    }
    // Counts active objects only. The predicate returns false each time to keep the search going
    // through all of them.
    int Count(const std::string& name) {
        int count = 0;
        h.engine.FindAny([&](engine::SceneObject& o) {
            count += o.name == name && o.activeInHierarchy() ? 1 : 0;
            return false;
        });
        return count;
    }
};

TEST_F(RaceLooksTest, TheGoalCaptionNamesTheLevelsDistanceThenFadesAway) {
    const struct { int track, level; } cases[] = {{1, 0}, {4, 2}, {6, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE("track " + std::to_string(c.track) + " level " + std::to_string(c.level));
        OpenLevel(c.track, c.level);
        // The table starts at 0 while track numbers start at 1, so track 4 is entry 3.
        const bool night = scenes::TrackTable()[static_cast<size_t>(c.track - 1)].Nigh_Mode;
        const int32_t distance = scenes::DistancesFor(night)[static_cast<size_t>(c.level)];
        EXPECT_EQ(Caption("Goal").text, "Goal: " + std::to_string(distance) + " m");
        // The stored level starts at 0 and the caption at 1, so level 7 reads "Level 8".
        EXPECT_EQ(Caption("Level").text, "Level " + std::to_string(c.level + 1));
        h.RunRealSeconds(scenes::GoalCaption::kHoldSeconds - 0.5);
        EXPECT_EQ(Caption("Goal").color.a, 255) << "held while it is read";
        // Finishes the last half second of the hold and goes on to the middle of the fade.
        h.RunRealSeconds(0.5 + scenes::GoalCaption::kFadeSeconds / 2);
        const uint8_t fading = Caption("Goal").color.a;
        // The bounds lie on either side of 127, half of the full 255, with room for the frames
        // that Open has already run.
        EXPECT_GT(fading, 60);
        EXPECT_LT(fading, 200);
        EXPECT_EQ(Caption("Level").color.a, fading) << "the two fade together";
        EXPECT_EQ(Caption("Goal").outlineColor.a, fading) << "the outline goes with the letters";
        // Brings the total to the hold plus one and a half fades, well past the end.
        h.RunRealSeconds(scenes::GoalCaption::kFadeSeconds);
        EXPECT_EQ(Find("Level Captions"), nullptr) << "gone once faded";
    }
}

TEST_F(RaceLooksTest, TheCoinsOfALineDoNotTurnAsOne) {
    OpenLevel(1, 3);
    h.Frames(10);
    std::vector<float> widths;
    h.engine.FindAny([&](engine::SceneObject& o) {
        if (o.GetComponent<Y>() != nullptr) {
            widths.push_back(o.GetComponent<engine::SpriteRenderer>()->width);
        }
        return false;
    });
    ASSERT_GT(widths.size(), 10u);
    std::set<int> faces;
    for (float w : widths) {
        // Sorts the widths into steps of 0.05, so that tiny differences do not count: 0.41 and
        // 0.44 both give 8, while 0.46 gives 9. Coins turning as one would all fall into a single
        // step.
        faces.insert(static_cast<int>(w * 20));
    }
    EXPECT_GT(faces.size(), 10u) << "most coins show a width of their own";
}

TEST_F(RaceLooksTest, TheCarsLightTheRoadOnlyByNight) {
    for (const scenes::TrackInfo& track : scenes::TrackTable()) {
        SCOPED_TRACE(std::string(track.scene));
        Open(std::string(track.scene));
        // The instance is tested first because it is dereferenced for Newcar1, and it may not be
        // set yet.
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->Newcar1; }));
        h.Frames(2);
        // One headlight for each of the three cars, the player's and the two opponents'.
        EXPECT_EQ(Count("Headlight"), track.Nigh_Mode ? 3 : 0);
    }
}

// Cars overlap on screen all race long: each is drawn whole, one in front of the other, the
// player's in front of both. The items lie behind every car, and an item's fire and smoke in
// front of them all. By day and by night, where the cars' beams are drawings of theirs too.
TEST_F(RaceLooksTest, EachCarIsDrawnWholeThePlayersInFrontAndTheItemsAroundThem) {
    const int everyItem = 7;
    for (int track : {1, 4}) {
        SCOPED_TRACE("track " + std::to_string(track));
        OpenLevel(track, everyItem);
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->Newcar1; }));
        h.Frames(2);
        const StartPoint& start = *StartPoint::instance;
        // The player's drawings are gathered from the parent of the object that carries the
        // controller, while the opponents are passed in as they are.
        const Orders player = CarOrders(*start.playerCar->gameObject().parent());
        const Orders first = CarOrders(*start.Newcar);
        const Orders second = CarOrders(*start.Newcar1);
        // Comparing the lowest part of one with the highest of the other puts the whole car in
        // front: a range of 200 to 220 clears one of 100 to 120, but not one of 100 to 205.
        EXPECT_GT(player.low, first.high) << "the player's car over the first opponent";
        EXPECT_GT(player.low, second.high) << "the player's car over the second opponent";
        // Either opponent may be in front, as long as their ranges stay apart.
        EXPECT_TRUE(first.low > second.high || second.low > first.high)
            << "the opponents interleave: " << first.low << ".." << first.high << " and "
            << second.low << ".." << second.high;

        // The outer limits of all three cars together, so each item needs only one comparison on
        // either side.
        const int lowestCar = std::min({player.low, first.low, second.low});
        const int highestCar = std::max({player.high, first.high, second.high});
        std::set<std::string> seen;
        h.engine.FindAny([&](engine::SceneObject& o) {
            namespace items = scenes::items;
            for (const char* item :
                 {items::kCrate, items::kQuietCrate, items::kWreck, items::kDrum, items::kBoostPad,
                  items::kProp, items::kCoin, items::kFuelCoin, items::kFruit}) {
                if (o.name != item) {
                    continue;
                }
                Orders drawings, effects;
                Collect(o, drawings, &effects);
                EXPECT_LT(drawings.high, lowestCar) << item << " behind every car";
                // Many items may have no particles. Their effects range is then still empty and
                // there is nothing to compare.
                if (effects.low != INT_MAX) {
                    EXPECT_GT(effects.low, highestCar) << item << "'s effects over every car";
                }
                seen.insert(item);
            }
            return false;
        });
        // Guards against a pass with nothing checked: if no object matched a name, the comparisons
        // above would never run.
        EXPECT_TRUE(seen.contains(scenes::items::kDrum) && seen.contains(scenes::items::kWreck))
            << seen.size() << " kinds of item";
    }
}

// The best run races along behind every car, and the run just driven is watched where the
// player's car was drawn: over the opponents, under an item's fire and smoke.
TEST_F(RaceLooksTest, TheGhostIsDrawnBehindEveryCarAndTheReplayAsThePlayersCar) {
    OpenLevel(1, 7);
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->Newcar1; }));
    h.Frames(2);
    const StartPoint& start = *StartPoint::instance;
    const Orders player = CarOrders(*start.playerCar->gameObject().parent());
    // The two opponents are treated as one range, since the ghost must lie below both and the
    // replay above both.
    const int opponentsLow = std::min(CarOrders(*start.Newcar).low, CarOrders(*start.Newcar1).low);
    const int opponentsHigh =
        std::max(CarOrders(*start.Newcar).high, CarOrders(*start.Newcar1).high);
    const engine::SceneObject* drum = Find(scenes::items::kDrum);
    ASSERT_NE(drum, nullptr);
    Orders drumParts, fire;
    // The drum's particles give the upper limit for the replay, so they are collected apart from
    // its solid parts.
    Collect(*drum, drumParts, &fire);

    auto* ghosts = h.engine.FindObjectOfType<GhostRace>();
    auto* replays = h.engine.FindObjectOfType<ReplayViewer>();
    ASSERT_TRUE(ghosts && replays && !ghosts->looks.empty() && !replays->looks.empty());
    // The looks are instantiated straight from their templates, so no run has to be recorded or
    // played back first.
    const Orders ghost = CarOrders(h.engine.Instantiate(ghosts->looks[0], {}, 0));
    const Orders replay = CarOrders(h.engine.Instantiate(replays->looks[0], {}, 0));
    EXPECT_LT(ghost.high, opponentsLow) << "the ghost behind every car";
    // Together with the next check this keeps the replay inside the player's range. Equal limits
    // are allowed, as the replay takes that car's place.
    EXPECT_GE(replay.low, player.low) << "the replay in the player's car's place";
    EXPECT_LE(replay.high, player.high);
    EXPECT_GT(replay.low, opponentsHigh);
    EXPECT_LT(replay.high, fire.low);
}

TEST_F(RaceLooksTest, TheGaugeRingAndTheNeedleShowOneSpeed) {
    OpenLevel(1, 0);
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
    ASSERT_TRUE(Hold(std::string(controls::Gas)));
    const auto& ring = *Find("Speed Ring")->GetComponent<engine::Image>();
    const engine::SceneObject& needle = *Find("Needle");
    float fullest = 0;
    // Six seconds of driving at 60 frames a second, compared in every frame so that neither part
    // may lag behind the other.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        h.Frames(1);
        // The needle turns clockwise from rest over three quarters of a turn, the ring fills
        // three quarters of its circle over the same sweep.
        const float needleShare = -needle.Rotation() / 360;
        // Rotation is negative when turning clockwise, hence the sign: -90 degrees gives 0.25 and
        // the full sweep of -270 gives 0.75, which the ring must match.
        ASSERT_NEAR(ring.fillAmount, needleShare, 0.002f) << "frame " << frame;
        fullest = std::max(fullest, ring.fillAmount);
    }
    Lift();
    // A car that never moved would pass every comparison with both at rest. A fill of 0.3 stands
    // for 108 degrees of needle travel.
    EXPECT_GT(fullest, 0.3f) << "the car got going";
}

} // namespace
