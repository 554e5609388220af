// A whole race of track 1, driven by the autopilot as a player would, with the same
// opponents: the car with its engine and speed upgraded finishes well before the same car
// at level 0.

#include "scenes/race_fixture.h"

#include "race/autopilot.h"
#include "race/game_manager.h"
#include "race/random_index.h"

namespace {

using testing_support::RaceFixture;

class UpgradeRaceTest : public RaceFixture {
protected:
    // Game seconds from the opening of the race to its end.
    double RaceSeconds(int level) {
        Store().SetInt(keys::currentTrack, 1);
        Store().SetInt(keys::SelectedLevel, 0);
        Store().SetInt(keys::SelectedCar, 0);
        Store().SetInt(keys::Engine(0), level);
        Store().SetInt(keys::Speed(0), level);
        SeedRandomIndex(1);
        Autopilot autopilot(h.engine, ui);
        h.engine.AddSystem(autopilot);
        autopilot.SetOn(true);
        const double opened = Open("Track1");
        const auto* manager = h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
        EXPECT_TRUE(RunUntil([manager] { return manager->Finished; }));
        const double seconds = h.engine.time().time - opened;
        autopilot.SetOn(false);
        h.engine.RemoveSystem(autopilot);
        return seconds;
    }
};

TEST_F(UpgradeRaceTest, AnUpgradedCarFinishesTheRaceSooner) {
    const double plain = RaceSeconds(0);
    const double upgraded = RaceSeconds(5);
    std::cout << "[upgrade] level 1 of track 1: " << plain << " s at level 0, " << upgraded
              << " s with engine and speed at level 5\n";
    EXPECT_LT(upgraded, plain * 0.93);
}

} // namespace
