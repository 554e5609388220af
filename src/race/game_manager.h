#pragma once

// The race's coin and distance manager: shows and saves the wallet as coins come in, shows the
// greatest distance reached and a progress bar toward the goal, and ends the race when the
// player's car comes within 5 of the goal.

#include "vehicle/race_link.h"

#include "platform/audio/audio_source.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <cstdint>

class StartPoint;

namespace engine {
class Settings;
}

class GameManager : public RaceLink {
public:
    static constexpr float kCountingDelay = 2;
    static constexpr int32_t kFinishBeforeGoal = 5;
    static constexpr float kCoinPop = 0.7f;
    static constexpr float kCoinPopSeconds = 0.03f;

    engine::Ref<engine::Text> DistanceTXT;
    engine::Ref<engine::Text> CoinTXT;
    engine::Ref<engine::Slider> DitanceSlider;
    engine::Ref<engine::SceneObject> player;
    bool Started = false;
    bool Finished = false;
    int32_t Coins = 0;
    engine::Ref<engine::AudioSource> coinSound;
    engine::Ref<engine::SceneObject> youWinMenu;
    engine::Ref<::StartPoint> StartPoint;
    engine::Ref<engine::AudioSource> brake;
    bool Is_Menu = false;
    float DistanceTemp = 0;

    void AddCoin(int32_t value);
    void CoinDistance();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence BeginCounting();
    engine::Sequence TakeCoins();
    void ShowDistance();
    void EndRace();
    void KeepBestDistance(engine::Settings& settings);
    void PopCoinText(float amount);
};
