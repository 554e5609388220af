#pragma once

// Spins in the plane at a steady rate, clockwise for a positive rate.

#include "platform/core/component.h"

class Z : public engine::Component {
public:
    float speed = 0;      // degrees
    float multiple = 200; // degrees per second

protected:
    void Update() override;
};
