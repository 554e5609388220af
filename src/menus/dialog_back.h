#pragma once

// A dialog opened over a menu: while it is open, Escape or a game pad's B clicks its back
// button before anything behind it, through the menu's `BackKey` on an object above it.

#include "menus/back_key.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

class DialogBack : public engine::Component {
public:
    engine::Ref<engine::Button> back;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    BackKey* MenuBackKey() const;
};
