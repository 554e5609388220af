/*
 * Sets up the chosen level when the race scene wakes, and moves the stored progress on after a
 * win. Awake reads the selection, creates its content and shows its distance, keeping the level
 * number in racedLevel. UnlockNextLevel may then change the stored selection, so retrying and
 * moving on rely on racedLevel instead. Levels are counted from 0 in the store and from 1 in names
 * and texts, while tracks are counted from 1.
 */
#include "race/active_level.h"

#include "ads/assign_ad_ids_qv.h"
#include "state/keys.h"
#include "state/level_progress.h"
#include "state/scene_change.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <algorithm>

namespace {

// The stored progress and this track must agree on the number of levels, or the last-level tests
// below would be wrong.
static_assert(Active_Level::kLevelCount == keys::LevelCount);
constexpr int32_t kLastLevel = Active_Level::kLevelCount - 1;
constexpr int32_t kLastLevelBeforeTheEnd = kLastLevel - 1;

// The result may be null when no settings service is registered, so each caller tests it before
// use.
engine::Settings* Store(engine::Engine& e) {
    return e.services().Find<engine::Settings>();
}

} // namespace

std::string Active_Level::ContentName(bool night, int level) {
    std::string name = night ? kNightContentPrefix : kDayContentPrefix;
    // Level 0 gets the suffix "1", matching the number the player sees.
    return name.append(std::to_string(level + 1));
}

void Active_Level::Awake() {
    if (AssignAdIds_QV::instance) {
        AssignAdIds_QV::instance->ShowBanner();
    }
    const int32_t level = SelectedLevel();
    racedLevel = level;
    CreateContent(level);
    // SelectedLevel never returns a negative level, so the cast to size_t keeps its value.
    const int32_t distance = LevelDistance[static_cast<size_t>(level)];
    if (GameManager) {
        // The goal lies past the announced distance by kGoalBeyondDistance, while the text below
        // shows the distance alone.
        GameManager->targetDistance = distance + kGoalBeyondDistance;
    }
    const std::string number = std::to_string(level + 1);
    if (LevelText) {
        LevelText->text = "Level " + number + " Reached " + std::to_string(distance) + " Meter";
    }
    if (Level_text) {
        Level_text->text = "Level " + number;
    }
}

// A stored level outside the track would index past the distances: level 1 stands in, and
// the store is set to it so that the win records progress for the level actually raced.
int32_t Active_Level::SelectedLevel() {
    engine::Settings* settings = Store(engine());
    const int32_t level = settings != nullptr ? settings->GetInt(keys::SelectedLevel, 0) : 0;
    if (level >= 0 && level <= kLastLevel) {
        return level;
    }
    std::string message = "SelectedLevel ";
    engine::Log::Info(message.append(std::to_string(level))
                          .append(" is not a level of this track; level 1 is raced"));
    if (settings != nullptr) {
        settings->SetInt(keys::SelectedLevel, 0);
    }
    return 0;
}

void Active_Level::CreateContent(int32_t level) {
    const std::string name = ContentName(Nigh_Mode, level);
    if (const engine::Template* content = engine().resources().LoadTemplate(name)) {
        engine().Instantiate(*content, {}, 0);
    } else {
        // Missing content is logged and Awake carries on, so the texts are still filled in.
        engine::Log::Error("There is no level content named \"" + name + "\"");
    }
}

void Active_Level::UnlockNextLevel() {
    engine::Settings* settings = Store(engine());
    if (settings == nullptr) {
        return;
    }
    const int32_t track = settings->GetInt(keys::currentTrack, 0);
    // Track 0, the default when nothing is stored, is refused here, so no progress is written
    // under a key for a track that does not exist.
    if (track < 1 || track > keys::TrackCount) {
        return;
    }
    const std::string levelKey = keys::MapUnlockedLevels(track);
    unlockedLevel = UnlockedLevel(*settings, track);
    selectedLevel = settings->GetInt(keys::SelectedLevel, 0);
    // True for the last level, which has no level after it: winning it opens the next track
    // instead, or nothing on the last track. The selection stays as it is, and NextLevel resets it
    // later.
    if (selectedLevel > kLastLevelBeforeTheEnd) {
        if (track < keys::TrackCount) {
            settings->SetInt(keys::UnlockTrack(keys::TrackLockName(track + 1)), keys::Yes);
        }
        if (track == 1) {
            engine::Log::Debug("nextbtn");
        }
        return;
    }
    // Only a win on the newest open level moves progress. With level 3 unlocked, winning 3 stores
    // 4 as both unlocked and selected, while winning 1 again changes neither.
    if (selectedLevel == unlockedLevel) {
        settings->SetInt(levelKey, selectedLevel + 1);
        settings->SetInt(keys::SelectedLevel, settings->GetInt(keys::SelectedLevel, 0) + 1);
        if (track == 1) {
            engine::Log::Debug("nextbtnplayer");
        }
    }
}

void Active_Level::Stopsound() {
    // Pointers to the references avoid copying them; a horn that is not set is skipped.
    for (const auto* horn : {&Horn, &Horn1, &Horn2}) {
        if (*horn) {
            (*horn)->Stop();
        }
    }
}

void Active_Level::PlayOnly(const engine::Ref<engine::AudioSource>& horn) {
    // All horns stop first so that two never sound together, even when the requested one is not
    // set.
    Stopsound();
    if (horn) {
        horn->Play();
    }
}

void Active_Level::PlayHorn() {
    PlayOnly(Horn);
}

void Active_Level::PlayHorn1() {
    PlayOnly(Horn1);
}

void Active_Level::PlayHorn2() {
    PlayOnly(Horn2);
}

// The win may have chosen the next level already; a retry races this one again.
void Active_Level::OnCheclLoadLevel() {
    if (engine::Settings* settings = Store(engine())) {
        settings->SetInt(keys::SelectedLevel, racedLevel);
    }
    engine().scenes().LoadSceneAsync(engine().scenes().ActiveSceneName());
}

void Active_Level::NextLevel() {
    // The choice of track is stored before the scene change starts, so the next scene finds it in
    // place.
    if (racedLevel == kLastLevel) {
        ChooseTheNextTrack();
    }
    StartSequence(
        ChangeScene(engine(), std::string(scene_names::SelectedLevel), scene_changes::kFromRace));
}

// The level choice then offers the track just opened from its first level; after the last
// track, that track's own levels again.
void Active_Level::ChooseTheNextTrack() {
    engine::Settings* settings = Store(engine());
    const int32_t track = settings != nullptr ? settings->GetInt(keys::currentTrack, 0) : 0;
    // Missing settings give track 0, so this return also protects the uses of `settings` below.
    if (track < 1 || track > keys::TrackCount) {
        return;
    }
    // The minimum holds the last track in place: with TrackCount tracks, the one after the last is
    // the last again.
    settings->SetInt(keys::currentTrack, std::min(track + 1, keys::TrackCount));
    settings->SetInt(keys::SelectedLevel, 0);
}
