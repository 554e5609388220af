#pragma once

// The start-up loading screen: once the privacy policy is accepted, loads the first menu
// scene behind its bar.

#include "menus/held_back_loader.h"

#include <string>

class Loading_Start : public HeldBackLoader {
public:
    static constexpr float kStartDelay = 0.3f;

    std::string sceneName;

    void OnCheckStart();

private:
    engine::Sequence StartAfterDelay();
};
