#pragma once

// On each card of a card list: while the card is within 100 canvas units of the list's centre
// it is the card its selectors count as centred. Where several are that close, the one
// updated last in the frame wins.

#include "menus/card_select.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <cstdint>

class CurrentSelected : public engine::Component {
public:
    static constexpr float kCentredWithin = 100;

    int32_t id = 0;
    engine::Ref<engine::SceneObject> centerPoint;
    float Dist = 0;
    engine::Ref<CarSelect> carSelect;
    engine::Ref<LevelSelect> levelSelect;

protected:
    void Update() override;
};
