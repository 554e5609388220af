// The six tracks differ in their ground and items, not only in their colours: a car holding
// the gas through level 8 ends somewhere else on each, and each track's levels carry their own
// mix of items. Each run prints a row of the tracks' table.

#include "race_fixture.h"

#include "race/active_level.h"
#include "race/game_manager.h"
#include "race/random_index.h"
#include "scenes/items/item_names.h"
#include "scenes/race/track_table.h"
#include "state/controls.h"

#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace {

using testing_support::RaceFixture;

constexpr double kHeldGasSeconds = 45;
constexpr float kApart = 1; // metres between the ends of any two tracks' runs
constexpr uint32_t kSeed = 7;

struct HeldRun {
    float endX;
    double seconds;
    bool finished;
    std::map<std::string, int> items;
};

class TrackCharactersTest : public RaceFixture {
protected:
    // Level `level` (0-based) of a track, held on the gas from the race start until it ends
    // or the time is up.
    HeldRun HeldGas(const scenes::TrackInfo& track, int level) {
        Store().SetInt(keys::currentTrack, track.number);
        Store().SetInt(keys::SelectedLevel, level);
        Store().SetInt(keys::SelectedCar, 0);
        SeedRandomIndex(kSeed);
        const double opened = Open(std::string(track.scene));
        HeldRun run{0, 0, false, Items(track, level)};
        EXPECT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
        EXPECT_TRUE(Hold(std::string(controls::Gas)));
        const GameManager* manager =
            h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        run.finished =
            RunUntil([&] { return manager->Finished; }, static_cast<int>(kHeldGasSeconds * 60));
        Lift();
        run.endX = StartPoint::instance->playerCar->gameObject().Position().x;
        run.seconds = h.engine.time().time - opened;
        return run;
    }

    std::map<std::string, int> Items(const scenes::TrackInfo& track, int level) {
        const engine::SceneObject* content =
            Find(Active_Level::ContentName(track.Nigh_Mode, level));
        std::map<std::string, int> counts;
        if (content == nullptr) {
            ADD_FAILURE() << "no level content";
            return counts;
        }
        for (int i = 0; i < content->ChildCount(); ++i) {
            ++counts[content->Child(i).name];
        }
        return counts;
    }
};

void Print(const scenes::TrackInfo& track, int level, const HeldRun& run) {
    std::cout << "[tracks] " << track.scene << " "
              << art::kThemeNames[static_cast<size_t>(track.theme)] << " level " << level + 1
              << ": end x " << std::lround(run.endX) << " after " << std::lround(run.seconds)
              << " s" << (run.finished ? " (finished)" : "") << ";";
    for (const auto& [name, count] : run.items) {
        std::cout << " " << name << " " << count << ",";
    }
    std::cout << "\n";
}

TEST_F(TrackCharactersTest, EachTrackHasItsOwnGroundAndItems) {
    std::vector<float> ends;
    std::set<std::map<std::string, int>> mixes;
    for (const scenes::TrackInfo& track : scenes::TrackTable()) {
        for (int level : {0, scenes::kLevelsPerTrack - 1}) {
            const HeldRun run = HeldGas(track, level);
            Print(track, level, run);
            mixes.insert(run.items);
            if (level > 0) {
                ends.push_back(run.endX);
            }
        }
    }
    for (size_t a = 0; a < ends.size(); ++a) {
        for (size_t b = a + 1; b < ends.size(); ++b) {
            EXPECT_GT(std::fabs(ends[a] - ends[b]), kApart) << "tracks " << a + 1 << ", " << b + 1;
        }
    }
    EXPECT_EQ(mixes.size(), 2 * scenes::TrackTable().size()) << "every level has its own items";
}

} // namespace
