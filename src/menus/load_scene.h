#pragma once

// A button's delayed change to a configured scene, optionally with an interstitial.

#include "platform/core/component.h"

#include <string>

class Load_Scene : public engine::Component {
public:
    std::string scene_string;
    bool Ad_Play = false;

    void OnCheckLoad();
};
