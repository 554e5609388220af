#pragma once

// The comfort options: screen shake and vibration on crashes and bursts, and large text in
// the menus and the race. Each is stored at once; large text also takes effect at once.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/toggle.h"

class ComfortMenu : public engine::Component {
public:
    engine::Ref<engine::Toggle> screenShake;
    engine::Ref<engine::Toggle> vibration;
    engine::Ref<engine::Toggle> largeText;

    void SetScreenShake();
    void SetVibration();
    void SetLargeText();

protected:
    void Start() override;
};
