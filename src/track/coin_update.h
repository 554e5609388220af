#pragma once

// A wallet label: shows the saved coin balance whenever it is shown or asked to refresh.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

class Coin_Update : public engine::Component {
public:
    static inline engine::Ref<Coin_Update> instance;

    engine::Ref<engine::Text> CoinText;

    void OnCheckCoiUpdate();

protected:
    void Awake() override { instance = this; }
    void OnEnable() override { OnCheckCoiUpdate(); }
};
