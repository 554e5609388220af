#pragma once

// What a car reads of the race it drives in: where the goal lies and the jump button. The
// race's manager is one; the car finds it by its tag, so the car needs nothing above it.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <cstdint>

class RaceLink : public engine::Component {
public:
    static constexpr const char* kTag = "GameManager";

    int32_t targetDistance = 0; // world x of the goal
    engine::Ref<engine::Button> Jump;
};
