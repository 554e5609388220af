#pragma once

// A pulsing decoration: grows a little and shrinks back, endlessly, while it is shown.

#include "platform/core/component.h"
#include "platform/core/vec.h"
#include "platform/sequence/scheduler.h"

class Scale_Effect : public engine::Component {
public:
    float Scale_Time = 0.5f;
    float Value = 0.1f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::SequenceId pulse_;
    engine::Vec2 rest_;
};
