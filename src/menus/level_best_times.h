#pragma once

// On the level screen: each level button's best time of the current track, over every car, as
// the screen opens; empty for a level without a best run.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <cstdint>
#include <vector>

class LevelBestTimes : public engine::Component {
public:
    std::vector<engine::Ref<engine::Text>> labels; // level 1 first
    int32_t carCount = 0;

protected:
    void Start() override;
};
