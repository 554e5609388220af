#pragma once

// The race's coin and distance manager. For now it holds what the cars read: the jump button
// and the goal.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <cstdint>

class GameManager : public engine::Component {
public:
    static constexpr const char* kTag = "GameManager";

    int32_t targetDistance = 0; // world x of the goal
    engine::Ref<engine::Button> Jump;
};
