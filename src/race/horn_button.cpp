/*
 * Steps through the horns in a ring, 0, 1, 2, 0; without a level the turn stays put.
 */
#include "race/horn_button.h"

void HornButton::PlayNext() {
    if (!level) {
        return;
    }
    switch (next_) {
    case 0:
        level->PlayHorn();
        break;
    case 1:
        level->PlayHorn1();
        break;
    default:
        level->PlayHorn2();
        break;
    }
    next_ = (next_ + 1) % kHornCount;
}
