#pragma once

// Builds the race's effects ahead: one spare burst for every coin, crate, drum and fruit of the
// level, at the start of the race, so picking something up mid-race builds nothing.

#include "platform/core/component.h"

class EffectSpares : public engine::Component {
protected:
    void Start() override;
};
