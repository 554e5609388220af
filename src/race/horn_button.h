#pragma once

// The race screen's one horn control: each tap plays the next of the level's three horns.

#include "race/active_level.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

class HornButton : public engine::Component {
public:
    static constexpr int kHornCount = 3;

    engine::Ref<Active_Level> level;

    void PlayNext();
    int next() const { return next_; }

private:
    int next_ = 0;
};
