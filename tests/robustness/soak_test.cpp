// Race after race in one process, the scene reloaded between them the three ways a player
// does (retry, next level, exit to the main page and back): resident memory levels off and no
// scene keeps objects of the ones before it. Under the sanitizers the leak check at exit
// covers every race. VELMORA_SOAK_RACES sets the count (scripts/soak runs 500).

#include "headless_game.h"
#include "resident_memory.h"
#include "support/settings_fixture.h"

#include "race/game_manager.h"
#include "scenes/cars/car_table.h"
#include "scenes/menus/menu_scenes.h"
#include "scenes/race/race_panels.h"
#include "scenes/race/track_table.h"
#include "state/keys.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

namespace {

using testing_support::HeadlessGame;
using testing_support::ResidentKilobytes;

constexpr int kDefaultRaces = 36; // three reloads a cycle, every track opened twice
constexpr int kWarmUpRaces = 50;  // by then every scene and car has been loaded many times
constexpr double kRssGrowthLimit = 0.05;
// Level 1 is won within 45 s of game on every track; leaving through the pause menu happens
// with the cars racing, after the night countdown.
constexpr double kRaceBoundSeconds = 60;
constexpr double kExitAfterSeconds = 12;
constexpr double kLoadBoundSeconds = 10;

enum class Reload { Retry, NextLevel, Exit };
constexpr int kReloadKinds = 3;

int RacesToRun() {
    const char* text = std::getenv("VELMORA_SOAK_RACES");
    return text != nullptr ? std::atoi(text) : kDefaultRaces;
}

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer keeps freed memory in quarantine, so resident memory there says nothing.
constexpr bool kRssIsMeaningful = false;
#else
constexpr bool kRssIsMeaningful = true;
#endif

class SoakTest : public SettingsFixture {
protected:
    // Counts the objects of `scene` as it opens, before anything in it has started.
    void CountObjects(const std::string& scene) {
        const int count = game_.engine().ObjectCount();
        const int first = objectsAtLoad_.try_emplace(scene, count).first->second;
        EXPECT_EQ(count, first) << "objects in " << scene << " as it opens";
    }
    // Taps `control` and waits until `scene` has opened in place of the present one, and
    // started.
    void TapInto(std::string_view control, const std::string& scene) {
        const engine::Ref<engine::SceneObject> present =
            game_.engine().FindAny([](engine::SceneObject&) { return true; });
        ASSERT_TRUE(game_.Tap(control)) << control << " cannot be tapped on " << game_.SceneName();
        ASSERT_TRUE(game_.RunUntil([&] { return !present && game_.SceneName() == scene; },
                                   kLoadBoundSeconds))
            << scene << " did not open";
        CountObjects(scene);
        game_.Frames(1);
    }
    // The choices the menus write before a race: level 1, the next car of the table.
    void ChooseFor(int race) {
        Store().SetInt(keys::SelectedLevel, 0);
        Store().SetInt(keys::SelectedCar, race % static_cast<int>(scenes::CarTable().size()));
    }
    void Finish() {
        const engine::SceneObject* holder = game_.engine().FindWithTag(GameManager::kTag);
        ASSERT_NE(holder, nullptr) << "no game manager on " << game_.SceneName();
        const auto* manager = holder->GetComponent<GameManager>();
        ASSERT_TRUE(game_.RunUntil([&] { return manager->Finished; }, kRaceBoundSeconds))
            << "the race on " << game_.SceneName() << " was not won";
        ASSERT_TRUE(
            game_.RunUntil([&] { return game_.engine().Find(scenes::kWinPanelName) != nullptr; },
                           kLoadBoundSeconds));
    }
    // Ends the race the way `reload` does and opens the next one.
    void Leave(Reload reload, int race) {
        const std::string scene = game_.SceneName();
        switch (reload) {
        case Reload::Retry:
            Finish();
            ChooseFor(race);
            TapInto("Retry", scene);
            return;
        case Reload::NextLevel:
            Finish();
            ChooseFor(race);
            Store().SetInt(keys::currentTrack, NextTrack()); // the level screen opens its levels
            TapInto("Next Level", "Selected_Level");
            RaceFromLevels(race, RaceScene(nextTrack_));
            return;
        case Reload::Exit:
            game_.RunUntil([] { return false; }, kExitAfterSeconds);
            ChooseFor(race);
            ASSERT_TRUE(game_.Tap("Pause"));
            TapInto("Exit", "Main_Page");
            TapInto("Play", "Map_Setting");
            TapInto("Track 1", "Selected_Level");
            RaceFromLevels(race, RaceScene(1));
            return;
        }
    }
    // Level 1 and the race's car, chosen on the menus.
    void RaceFromLevels(int race, const std::string& scene) {
        TapInto("Level 1", "Vehicle_Setting");
        TapInto("Play " + std::to_string(race % static_cast<int>(scenes::CarTable().size())),
                scene);
    }
    static std::string RaceScene(int track) { return std::string(scenes::TrackFor(track).scene); }
    int NextTrack() {
        nextTrack_ = nextTrack_ % keys::TrackCount + 1;
        return nextTrack_;
    }
    void Report(int races) const {
        std::cout << "[soak] " << races << " races; objects as each scene opens:";
        for (const auto& [scene, count] : objectsAtLoad_) {
            std::cout << " " << scene << " " << count;
        }
        std::cout << "\n";
    }

    HeadlessGame game_{Store()};
    std::map<std::string, int> objectsAtLoad_;
    int nextTrack_ = 1;
};

TEST_F(SoakTest, RacesWithReloadsLeaveNothingBehind) {
    const int races = RacesToRun();
    const int warmUp = std::min(kWarmUpRaces, races / 2);
    long warmRss = 0;
    game_.autopilot().SetOn(true);
    for (int car = 0; car < static_cast<int>(scenes::CarTable().size()); ++car) {
        Store().SetInt(keys::PurchasedCar(scenes::CarLockName(car)), keys::Yes); // every car
    }
    ChooseFor(0);
    Store().SetInt(keys::currentTrack, 1);
    game_.engine().scenes().LoadScene(RaceScene(1));
    ASSERT_TRUE(
        game_.RunUntil([&] { return game_.SceneName() == RaceScene(1); }, kLoadBoundSeconds));
    CountObjects(RaceScene(1));
    for (int race = 1; race <= races && !HasFatalFailure(); ++race) {
        SCOPED_TRACE("race " + std::to_string(race));
        const auto reload = static_cast<Reload>((race - 1) % kReloadKinds);
        Leave(reload, race);
        if (race == warmUp) {
            warmRss = ResidentKilobytes();
            std::cout << "[soak] resident memory after race " << race << ": " << warmRss << " kB\n";
        }
    }
    const long endRss = ResidentKilobytes();
    std::cout << "[soak] resident memory after race " << races << ": " << endRss << " kB ("
              << 100.0 * (endRss - warmRss) / warmRss << " %)\n";
    Report(races);
    if constexpr (kRssIsMeaningful) {
        EXPECT_LE(endRss, warmRss * (1 + kRssGrowthLimit));
    }
}

} // namespace
