#include "race_fixture.h"

#include "race/active_level.h"
#include "scenes/levels/level_table.h"
#include "scenes/race/goal_caption.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"
#include "track/y.h"

#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <set>
#include <string>

namespace {

using testing_support::RaceFixture;

class RaceLooksTest : public RaceFixture {
protected:
    void OpenLevel(int track, int level) {
        Store().SetInt(keys::currentTrack, track);
        Store().SetInt(keys::SelectedLevel, level);
        Open(std::string(scene_names::Track(track)));
    }
    const engine::Text& Caption(const std::string& name) {
        return *Find(name)->GetComponent<engine::Text>();
    }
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
        const bool night = scenes::TrackTable()[static_cast<size_t>(c.track - 1)].Nigh_Mode;
        const int32_t distance = scenes::DistancesFor(night)[static_cast<size_t>(c.level)];
        EXPECT_EQ(Caption("Goal").text, "Goal: " + std::to_string(distance) + " m");
        EXPECT_EQ(Caption("Level").text, "Level " + std::to_string(c.level + 1));
        h.RunRealSeconds(scenes::GoalCaption::kHoldSeconds - 0.5);
        EXPECT_EQ(Caption("Goal").color.a, 255) << "held while it is read";
        h.RunRealSeconds(0.5 + scenes::GoalCaption::kFadeSeconds / 2);
        const uint8_t fading = Caption("Goal").color.a;
        EXPECT_GT(fading, 60);
        EXPECT_LT(fading, 200);
        EXPECT_EQ(Caption("Level").color.a, fading) << "the two fade together";
        EXPECT_EQ(Caption("Goal").outlineColor.a, fading) << "the outline goes with the letters";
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
            widths.push_back(o.localScale.x);
        }
        return false;
    });
    ASSERT_GT(widths.size(), 10u);
    std::set<int> faces;
    for (float w : widths) {
        faces.insert(static_cast<int>(w * 20));
    }
    EXPECT_GT(faces.size(), 10u) << "most coins show a width of their own";
}

TEST_F(RaceLooksTest, TheCarsLightTheRoadOnlyByNight) {
    for (const scenes::TrackInfo& track : scenes::TrackTable()) {
        SCOPED_TRACE(std::string(track.scene));
        Open(std::string(track.scene));
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->Newcar1; }));
        h.Frames(2);
        EXPECT_EQ(Count("Headlight"), track.Nigh_Mode ? 3 : 0);
    }
}

TEST_F(RaceLooksTest, TheGaugeRingAndTheNeedleShowOneSpeed) {
    OpenLevel(1, 0);
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
    ASSERT_TRUE(Hold(std::string(controls::Gas)));
    const auto& ring = *Find("Speed Ring")->GetComponent<engine::Image>();
    const engine::SceneObject& needle = *Find("Needle");
    float fullest = 0;
    for (int frame = 0; frame < 60 * 6; ++frame) {
        h.Frames(1);
        // The needle turns clockwise from rest over three quarters of a turn, the ring fills
        // three quarters of its circle over the same sweep.
        const float needleShare = -needle.Rotation() / 360;
        ASSERT_NEAR(ring.fillAmount, needleShare, 0.002f) << "frame " << frame;
        fullest = std::max(fullest, ring.fillAmount);
    }
    Lift();
    EXPECT_GT(fullest, 0.3f) << "the car got going";
}

} // namespace
