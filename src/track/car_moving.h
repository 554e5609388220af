#pragma once

// A decoration car that crosses the screen once each time it is shown, then hides and waits
// at the start for the next showing.

#include "platform/core/component.h"
#include "platform/sequence/scheduler.h"

class Car_Moving : public engine::Component {
public:
    static constexpr float kEndX = 200;
    static constexpr float kStartX = -200;
    static constexpr float kSeconds = 6;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hide();

    engine::SequenceId move_;
};
