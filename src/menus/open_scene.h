#pragma once

// A button's way into another menu scene: loads `scene` in the background.

#include "platform/core/component.h"

#include <string>

class OpenScene : public engine::Component {
public:
    std::string scene;

    void Open();
};
