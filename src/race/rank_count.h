#pragma once

// The finish line: writes the name of each car into the next row of the win panel's rank list
// as its pickup trigger crosses, and switches that trigger off so the car is ranked once.

#include "platform/core/component.h"
#include "platform/physics/contacts.h"

#include <cstdint>

class Rank_Count : public engine::Component, public engine::ContactHandler2D {
public:
    static constexpr const char* kPlayerName = "You";
    static constexpr const char* kOpponentNames[] = {"John", "Smith"}; // opponent 2, opponent 1

    int32_t rankCount = 0;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
