#include "track/coin_update.h"

#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <string>

void Coin_Update::OnCheckCoiUpdate() {
    const auto* settings = engine().services().Find<engine::Settings>();
    if (!CoinText) {
        return;
    }
    CoinText->text = std::to_string(settings ? settings->GetInt(keys::Coins, 0) : 0);
}
