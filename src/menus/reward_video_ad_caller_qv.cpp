/*
 * Connects a button to a rewarded video and pays out when the video's callback arrives.
 * CallRewardedVideo checks the connection and hands Reward to the player as that callback; Reward
 * then picks the payment by `RewardInteger`. Coins go through Wallet into the stored settings, and
 * the labels are refreshed from there or from the win panel.
 */
#include "menus/reward_video_ad_caller_qv.h"

#include "ads/online.h"
#include "ads/rewarded_video.h"
#include "race/bubble_load.h"
#include "state/wallet.h"
#include "track/coin_update.h"
#include "utilities/exception_guard.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"

#include <string>

void RewardVideoAdCaller_QV::CallRewardedVideo() {
    Guarded("RewardVideoAdCaller_QV.CallRewardedVideo", [this] {
        if (!Online()) {
            rewarded_video::ToastOffline(engine());
            return;
        }
        rewarded_video::Show(*this, [this] { Reward(); });
    });
}

void RewardVideoAdCaller_QV::Reward() {
    Guarded("RewardVideoAdCaller_QV.Reward", [this] {
        auto* store = engine().services().Find<engine::Settings>();
        if (store == nullptr) {
            return;
        }
        switch (RewardInteger) {
        case kCoinsShown:
            Wallet(*store).Credit(kVideoCoins);
            if (Coin_Update::instance) {
                Coin_Update::instance->OnCheckCoiUpdate();
            }
            break;
        case kCoins:
            Wallet(*store).Credit(kVideoCoins);
            break;
        case kDoubleRaceCoins:
            DoubleTheRaceCoins();
            break;
        default:
            break;
        }
    });
}

// The race's coins were credited once as they were picked up; this credits them once more.
void RewardVideoAdCaller_QV::DoubleTheRaceCoins() {
    BubbleLoad* win = BubbleLoad::instance.get();
    auto* store = engine().services().Find<engine::Settings>();
    // Checked before the flag is set, so a call that finds no win panel or no store does not use
    // up the one doubling.
    if (doubled_ || win == nullptr || store == nullptr) {
        return;
    }
    doubled_ = true;
    if (win->coin_textWin) {
        // With 120 coins won the label reads 240, while the wallet below gets just the second 120.
        // The product is formed in 64 bits, so doubling a large count does not overflow.
        win->coin_textWin->text = std::to_string(2 * static_cast<int64_t>(win->_coinCount1));
    }
    const int32_t balance = Wallet(*store).Credit(win->_coinCount1);
    // The button sits on this same object; disabling it shows the player that the doubling is
    // spent, while `doubled_` is what blocks a repeat.
    if (auto* button = GetComponent<engine::Button>()) {
        button->interactable = false;
    }
    if (win->_cointText) {
        win->_cointText->text = std::to_string(balance);
    }
}
