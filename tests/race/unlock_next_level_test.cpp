/*
 * Checks what winning a level writes to the store, and how the level's horn sounds silence one
 * another. The fixture builds a scene with the level component and its next button, and collects
 * log lines through a listener. Each row of the progress table starts from an emptied store, calls
 * UnlockNextLevel once and compares progress, choice, button, track locks and log with the
 * expected values.
 */
#include "support/headless.h"
#include "support/settings_fixture.h"

#include "race/active_level.h"
#include "state/keys.h"

#include "platform/log/log.h"

#include <optional>
#include <string>
#include <vector>

namespace {

class UnlockNextLevelTest : public SettingsFixture {
protected:
    UnlockNextLevelTest() {
        h.engine.services().Provide(&Store());
        engine::SceneObject& o = h.engine.activeScene().CreateObject("Active_Level");
        nextButton = &h.engine.activeScene().CreateObject("Next Level");
        level = &o.AddComponent<Active_Level>();
        level->nextLevelButton = nextButton;
        listener = engine::Log::AddListener(
            [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The listener captures this and appends to log, so it is removed here, before the members are
    // destroyed.
    ~UnlockNextLevelTest() override { engine::Log::RemoveListener(listener); }

    testing_support::HeadlessEngine h;
    Active_Level* level = nullptr;
    engine::SceneObject* nextButton = nullptr;
    std::vector<std::string> log;
    int listener = 0;
};

TEST_F(UnlockNextLevelTest, RecordsProgressByTrackAndLevel) {
    struct Case {
        const char* name;
        int track, unlocked, selected;
        int expectUnlocked, expectSelected;
        bool expectNextButton;              // it leads on after every level
        std::optional<int> nextTrackOpened; // the track whose lock key becomes 1
        std::optional<std::string> logLine;
    };
    // Progress moves only when the selected level equals the unlocked one and is below 7: on track
    // 2, 4 and 4 become 5 and 5, while a replay of level 1 changes nothing. Selecting 7 opens the
    // next track even with progress at 2.
    const Case cases[] = {
        {"newest level won", 2, 4, 4, 5, 5, true, {}, {}},
        {"older level replayed", 2, 4, 1, 4, 1, true, {}, {}},
        {"last level of track 3", 3, 7, 7, 7, 7, true, 4, {}},
        {"last level of track 5", 5, 7, 7, 7, 7, true, 6, {}},
        {"last level of track 6 opens nothing", 6, 7, 7, 7, 7, true, {}, {}},
        {"newest level of track 1", 1, 0, 0, 1, 1, true, {}, "nextbtnplayer"},
        {"last level of track 1", 1, 7, 7, 7, 7, true, 2, "nextbtn"},
        {"no track chosen", 0, 3, 3, 3, 3, true, {}, {}},
        // A level chosen beyond the track's progress moves neither the progress nor the choice.
        {"a level ahead of the unlocked one", 1, 2, 5, 2, 5, true, {}, {}},
        {"the level just past the unlocked one", 4, 2, 3, 2, 3, true, {}, {}},
        {"the last level, ahead of the unlocked one", 2, 2, 7, 2, 7, true, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a lock key opened by an earlier row would still be set and fail the lock
        // checks below.
        Store().DeleteAll();
        log.clear();
        nextButton->SetActive(true);
        Store().SetInt(keys::currentTrack, c.track);
        // With no track chosen, the row watches track 1's progress, which must stay at 3 although
        // 3 is also selected.
        const int keyTrack = c.track == 0 ? 1 : c.track;
        Store().SetInt(keys::MapUnlockedLevels(keyTrack), c.unlocked);
        Store().SetInt(keys::SelectedLevel, c.selected);

        level->UnlockNextLevel();

        EXPECT_EQ(Store().GetInt(keys::MapUnlockedLevels(keyTrack)), c.expectUnlocked);
        EXPECT_EQ(Store().GetInt(keys::SelectedLevel), c.expectSelected);
        EXPECT_EQ(nextButton->activeSelf(), c.expectNextButton);
        // The loop goes one past the last track. An empty nextTrackOpened equals no number, so
        // every lock must then read 0.
        for (int track = 2; track <= keys::TrackCount + 1; ++track) {
            const bool opened = c.nextTrackOpened == track;
            EXPECT_EQ(Store().GetInt(keys::UnlockTrack(keys::TrackLockName(track))),
                      opened ? keys::Yes : 0)
                << "track " << track;
        }
        // Whole lines are compared, so "nextbtnplayer" does not count as "nextbtn".
        const bool logged = std::find(log.begin(), log.end(), c.logLine.value_or("")) != log.end();
        EXPECT_EQ(logged, c.logLine.has_value());
    }
}

TEST_F(UnlockNextLevelTest, HornsStopEachOtherAndTheWin) {
    auto& horn = nextButton->AddComponent<engine::AudioSource>();
    auto& horn1 = nextButton->AddComponent<engine::AudioSource>();
    auto& horn2 = nextButton->AddComponent<engine::AudioSource>();
    level->Horn = horn;
    level->Horn1 = horn1;
    level->Horn2 = horn2;
    level->PlayHorn();
    // Starting this horn must stop the first one, which is still assigned and was started just
    // before.
    level->PlayHorn2();
    EXPECT_FALSE(horn.isPlaying());
    EXPECT_TRUE(horn2.isPlaying());
    level->Stopsound();
    EXPECT_FALSE(horn2.isPlaying());
}

} // namespace
