/*
 * Waits a short while, takes the player's car from the start point, and from then on tests its x
 * position against the goal each frame and shows the greatest distance. Passing the finish leads
 * to EndRace, which starts the win sequence, quiets the cars and saves the best distance. Coins
 * arrive separately through AddCoin, which credits the stored wallet and refreshes the count.
 */
#include "race/game_manager.h"

#include "race/bubble_load.h"
#include "race/car_root.h"
#include "race/start_point.h"
#include "state/keys.h"
#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

void SwitchOff(const engine::Ref<engine::ParticleSystem>& effect) {
    if (effect) {
        effect->gameObject().SetActive(false);
    }
}

} // namespace

void GameManager::Start() {
    StartSequence(BeginCounting());
}

engine::Sequence GameManager::BeginCounting() {
    // On a menu the sequence ends here, so it never sets Started and Update has nothing to do.
    if (Is_Menu) {
        co_return;
    }
    if (DitanceSlider) {
        // The bar's range ends at the goal, so ShowDistance can pass the x position in unscaled.
        DitanceSlider->maxValue = static_cast<float>(targetDistance);
    }
    if (auto* settings = engine().services().Find<engine::Settings>()) {
        Coins = Wallet(*settings).Balance();
    }
    if (CoinTXT) {
        CoinTXT->text = std::to_string(Coins);
    }
    co_await engine::Seconds{kCountingDelay};
    if (StartPoint && StartPoint->playerCar) {
        player = StartPoint->playerCar->gameObject();
    }
    Started = true;
    Finished = false;
}

void GameManager::Update() {
    if (!Started || !player) {
        return;
    }
    CoinDistance();
    ShowDistance();
}

void GameManager::ShowDistance() {
    const float x = player->Position().x;
    // The read-out never runs backwards: after 120.7, shown as 120, rolling back to 118 changes
    // neither the text nor the bar.
    if (x < DistanceTemp) {
        return;
    }
    if (DistanceTXT) {
        DistanceTXT->text = std::to_string(static_cast<long long>(std::floor(x)));
    }
    DistanceTemp = x;
    if (DitanceSlider) {
        DitanceSlider->SetValue(x);
    }
}

void GameManager::CoinDistance() {
    if (Finished || !player) {
        return;
    }
    // With a targetDistance of 300 the race ends once x is above 295; exactly 295 is not enough.
    if (player->Position().x > static_cast<float>(targetDistance - kFinishBeforeGoal)) {
        EndRace();
    }
}

void GameManager::EndRace() {
    if (brake) {
        brake->Play();
    }
    // Keeps CoinDistance from ending the race again in the following frames, while the car is
    // still past the finish.
    Finished = true;
    if (BubbleLoad::instance) {
        StartSequence(BubbleLoad::instance->pointLoadBubble());
    }
    if (CarController* car = StartPoint ? StartPoint->playerCar.get() : nullptr) {
        car->maxSpeed = 0;
        car->HoriTemp = 0;
        if (car->EngineSoundS) {
            car->EngineSoundS->volume = 0;
        }
        SwitchOff(car->smoke);
        SwitchOff(car->wheelParticle);
    }
    if (StartPoint) {
        for (const auto* root : {&StartPoint->Newcar, &StartPoint->Newcar1}) {
            // BodyOf gives null for an empty opponent slot, so a race with fewer cars passes
            // through here unharmed.
            if (CarController* opponent = BodyOf(root->get())) {
                SwitchOff(opponent->wheelParticle);
                SwitchOff(opponent->smoke);
            }
        }
    }
    if (auto* settings = engine().services().Find<engine::Settings>()) {
        settings->SetInt(keys::Ad, 1);
        KeepBestDistance(*settings);
    }
}

// The level cards show the best distance of each level: the farthest this race got, when it
// beats the one stored.
void GameManager::KeepBestDistance(engine::Settings& settings) {
    const int32_t level = settings.GetInt(keys::SelectedLevel, 0);
    if (level < 0 || !player) {
        return;
    }
    // In a frame the finish test runs before ShowDistance, so DistanceTemp may still hold the
    // previous frame's value; the current position makes up for it.
    const float farthest = std::max(DistanceTemp, player->Position().x);
    // Whole metres are kept, so 295.8 is stored as 295. A negative distance becomes 0, which
    // cannot beat the default of 0.
    const auto metres = static_cast<int32_t>(std::floor(std::max(farthest, 0.0f)));
    const std::string key = keys::BestDistance(level);
    if (metres > settings.GetInt(key, 0)) {
        settings.SetInt(key, metres);
    }
}

void GameManager::AddCoin(int32_t value) {
    StartSequence(TakeCoins());
    PopCoinText(kCoinPop);
    if (coinSound) {
        coinSound->Play();
    }
    // The wallet adds to the balance stored now, so a reward paid by another writer during the
    // race is kept; without a store the count is only shown.
    auto* settings = engine().services().Find<engine::Settings>();
    Coins = settings ? Wallet(*settings).Credit(value) : Wallet::Sum(Coins, value);
    if (CoinTXT) {
        CoinTXT->text = std::to_string(Coins);
    }
}

engine::Sequence GameManager::TakeCoins() {
    co_await engine::Seconds{kCoinPopSeconds};
    PopCoinText(-kCoinPop);
}

// The height changes by a step and not to a fixed value, so overlapping pops cancel out: two quick
// coins take it from 1 to 1.7 and 2.4, then back through 1.7 to 1.
void GameManager::PopCoinText(float amount) {
    if (CoinTXT) {
        CoinTXT->gameObject().localScale.y += amount;
    }
}
