#pragma once

// A rewarded-video button that pays coins once the video has been watched to its end: 500
// coins with the menu's coin label refreshed (0) or not (1), or the coins of the race just
// won once more, on the win panel (2), once per race. Any other kind pays nothing. Offline,
// a toast says so.

#include "platform/core/component.h"

#include <cstdint>

class RewardVideoAdCaller_QV : public engine::Component {
public:
    static constexpr int32_t kVideoCoins = 500;
    // The kinds of RewardInteger.
    static constexpr int32_t kCoinsShown = 0;
    static constexpr int32_t kCoins = 1;
    static constexpr int32_t kDoubleRaceCoins = 2;

    int32_t RewardInteger = 0;

    void CallRewardedVideo();
    void CallRewardedVideoLovin() { CallRewardedVideo(); }

private:
    void Reward();
    void DoubleTheRaceCoins();

    bool doubled_ = false;
};
