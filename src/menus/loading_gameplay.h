#pragma once

// The race loading screen of the car selection: each time it is enabled it loads the current
// track's race behind its bar, and asks for an interstitial while the bar fills.

#include "menus/held_back_loader.h"

#include <string>
#include <vector>

class Loading_GamePlay : public HeldBackLoader {
public:
    static constexpr float kStartDelay = 0.3f;
    static constexpr float kInterstitialDelay = 2;

    std::vector<std::string> sceneName; // one race scene per track, in track order

protected:
    void OnEnable() override;

private:
    engine::Sequence LoadRace();
    const std::string& RaceScene();
};
