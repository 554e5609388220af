#pragma once

// Turns the saved level choice into a race: creates the level's content by name, sets the goal
// and the captions; after a win records progress (the next level, or after the last level the
// next track). Also the race screen's retry (the level just raced), next-level (after a
// track's last level on to the next track's levels) and horn buttons.

#include "race/game_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <array>
#include <cstdint>
#include <string>

class Active_Level : public engine::Component {
public:
    static constexpr int kLevelCount = 8;
    static constexpr int32_t kGoalBeyondDistance = 15;
    static constexpr const char* kDayContentPrefix = "Level_";
    static constexpr const char* kNightContentPrefix = "Night_";

    std::array<int32_t, kLevelCount> LevelDistance{};
    engine::Ref<engine::AudioSource> Horn;
    engine::Ref<engine::AudioSource> Horn1;
    engine::Ref<engine::AudioSource> Horn2;
    engine::Ref<engine::Text> LevelText;
    engine::Ref<::GameManager> GameManager;
    bool Nigh_Mode = false;
    engine::Ref<engine::Text> Level_text;
    int32_t unlockedLevel = 0;
    int32_t selectedLevel = 0;
    engine::Ref<engine::SceneObject> nextLevelButton;
    int32_t racedLevel = 0; // the level this scene built

    static std::string ContentName(bool night, int level);

    void UnlockNextLevel();
    void Stopsound();
    void PlayHorn();
    void PlayHorn1();
    void PlayHorn2();
    void OnCheclLoadLevel();
    void NextLevel();

protected:
    void Awake() override;

private:
    int32_t SelectedLevel();
    void CreateContent(int32_t level);
    void ChooseTheNextTrack();
    void PlayOnly(const engine::Ref<engine::AudioSource>& horn);
};
