/*
 * Writes the saved balance into the label, or 0 without a settings service; with no label it does
 * nothing.
 */
#include "track/coin_update.h"

#include "state/wallet.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <string>

void Coin_Update::OnCheckCoiUpdate() {
    auto* settings = engine().services().Find<engine::Settings>();
    if (!CoinText) {
        return;
    }
    CoinText->text = std::to_string(settings ? Wallet(*settings).Balance() : 0);
}
