#pragma once

// The win panel: the rows of the finishing order, filled by the finish line, and the rating
// link to the game's store page.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>

class LevelComplete_Controller : public engine::Component {
public:
    static inline engine::Ref<LevelComplete_Controller> instance;

    std::vector<engine::Ref<engine::Text>> playerName;
    std::string storeLink; // the game's store page, an https address

    void RateUsLoad();

protected:
    void Awake() override { instance = this; }
};
