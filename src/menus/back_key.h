#pragma once

// What Escape or a game pad's B does on a menu: it clicks the first of `buttons` that a player
// could tap now (a dialog's close before the page's back), as a finger on it would.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

#include <vector>

class BackKey : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> buttons; // in the order they are tried

    void Back();
};
