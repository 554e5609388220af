#pragma once

// Rises along its own up axis at a steady pace.

#include "platform/core/component.h"

class Translate : public engine::Component {
public:
    static constexpr float kSpeed = 10; // units per second

protected:
    void Update() override;
};
