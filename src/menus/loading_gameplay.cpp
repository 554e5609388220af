#include "menus/loading_gameplay.h"

#include "ads/ad_requests.h"
#include "menus/store.h"
#include "state/keys.h"

#include "platform/log/log.h"

void Loading_GamePlay::OnEnable() {
    StartSequence(LoadRace());
}

engine::Sequence Loading_GamePlay::LoadRace() {
    co_await engine::Seconds{kStartDelay};
    if (sceneName.empty()) {
        engine::Log::Error("The race loading screen has no race scenes");
        co_return;
    }
    StartSequence(HeldBackLoad(RaceScene()));
    co_await engine::Seconds{kInterstitialDelay};
    ad_requests::CallInterstitialAd();
}

// "currentTrack" counts from 1; a value outside the list falls back to the first track.
const std::string& Loading_GamePlay::RaceScene() {
    engine::Settings* store = StoreOf(engine());
    const int32_t track = store != nullptr ? store->GetInt(keys::currentTrack, 0) : 0;
    if (track >= 1 && track <= static_cast<int32_t>(sceneName.size())) {
        return sceneName[static_cast<size_t>(track - 1)];
    }
    std::string line = "currentTrack ";
    engine::Log::Info(
        line.append(std::to_string(track)).append(" is not a track; track 1 is used"));
    return sceneName.front();
}
