/*
 * Runs the track screen from the settings store: a track is open when the key formed from its
 * overlay's name holds keys::Yes. Enabling the screen opens the first track and hides the overlays
 * of open ones. A tap enters OnCheckTrack, which starts the scene change for an open track and
 * otherwise hands over to OnCheckBuy. A refused purchase shows a panel, and a video's reward
 * credits coins and closes it.
 */
#include "menus/track_controller.h"

#include "ads/ad_requests.h"
#include "ads/online.h"
#include "ads/rewarded_video.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/scene_change.h"
#include "state/scene_names.h"
#include "state/store.h"
#include "state/wallet.h"

#include "platform/log/log.h"

#include <string>

namespace {

// Renaming an overlay object changes the key, so a purchase saved under the old name no longer
// counts.
std::string KeyOf(const engine::Ref<engine::SceneObject>& overlay) {
    return keys::UnlockTrack(overlay ? overlay->name : std::string());
}

} // namespace

void Track_Controller::OnEnable() {
    ad_requests::ShowBanner();
    ShowBalance();
    engine::Settings* store = StoreOf(engine());
    if (store == nullptr || track.empty()) {
        return;
    }
    // The first track needs no purchase. Its key is written before HideOpenOverlays so that the
    // same pass removes its overlay.
    store->SetInt(KeyOf(track[0]), keys::Yes);
    for (size_t i = 0; i < track.size(); ++i) {
        if (track[i]) {
            engine::Log::Info(track[i]->name);
        }
    }
    HideOpenOverlays();
}

// The index must be in range; callers check it. Without a store every track reads as locked.
bool Track_Controller::IsOpen(size_t index) const {
    engine::Settings* store = StoreOf(engine());
    return store != nullptr && store->GetInt(KeyOf(track[index]), 0) == keys::Yes;
}

void Track_Controller::HideOpenOverlays() {
    for (size_t i = 0; i < track.size(); ++i) {
        if (track[i] && IsOpen(i)) {
            track[i]->SetActive(false);
        }
    }
}

void Track_Controller::ShowBalance() {
    if (coinprice) {
        engine::Settings* store = StoreOf(engine());
        coinprice->text = std::to_string(store != nullptr ? Wallet(*store).Balance() : 0);
    }
}

void Track_Controller::OnCheckTrack(int id) {
    if (id < 0 || static_cast<size_t>(id) >= track.size()) {
        return;
    }
    if (!IsOpen(static_cast<size_t>(id))) {
        OnCheckBuy(id);
        return;
    }
    // Once a scene change has started, further taps on open tracks are ignored, so a double tap
    // cannot start a second one.
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // The store is not null here, since IsOpen was true. Stored track numbers start at 1: id 0 is
    // saved as 1, though the log line shows 0.
    StoreOf(engine())->SetInt(keys::currentTrack, id + 1);
    engine::Log::Info("currentTrack :" + std::to_string(id));
    StartSequence(ChangeScene(engine(), std::string(scene_names::SelectedLevel),
                              scene_changes::kTracksToLevels, scrol));
    ad_requests::CallingAdsThroughAssignIds();
}

void Track_Controller::OnCheckBuy(int id) {
    engine::Settings* store = StoreOf(engine());
    const size_t index = static_cast<size_t>(id);
    // Both lists are checked because prices pair with overlays by index: with six overlays and
    // four prices, id 4 is refused.
    if (store == nullptr || id < 0 || index >= track.size() || index >= track_price.size()) {
        return;
    }
    if (!Wallet(*store).TryPurchase(track_price[index])) {
        if (Purchased_Track) {
            Purchased_Track->SetActive(true);
        }
        return;
    }
    ShowBalance();
    if (track[index]) {
        // Hidden directly, because the key is stored only after the HideOpenOverlays pass below,
        // which therefore still sees this track as locked.
        track[index]->SetActive(false);
    }
    HideOpenOverlays();
    store->SetInt(KeyOf(track[index]), keys::Yes);
    // Buying also selects the track but stays on this screen; another tap, now finding it open,
    // leads to the levels.
    store->SetInt(keys::currentTrack, id + 1);
    if (pur) {
        pur->Play();
    }
}

// Coins for a video only once it has been watched to its end.
void Track_Controller::watch_add_toBuy_coins() {
    if (!Online()) {
        rewarded_video::ToastOffline(engine());
        return;
    }
    rewarded_video::Show(*this, [this] { WatchAdd_buyTrack_callbackFun(); });
}

// Credits the reward, then redraws the balance. The purchase is not retried, so the player has to
// tap the track again.
void Track_Controller::WatchAdd_buyTrack_callbackFun() {
    if (engine::Settings* store = StoreOf(engine())) {
        Wallet(*store).Credit(watchAddCoinsAllocated);
    }
    ShowBalance();
    if (Purchased_Track) {
        Purchased_Track->SetActive(false);
    }
}
