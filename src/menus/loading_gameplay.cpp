/*
 * Each enabling starts one sequence: a short wait, the held-back load of the current track's race,
 * then a request for an interstitial.
 */
#include "menus/loading_gameplay.h"

#include "ads/ad_requests.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/chosen_track.h"
#include "state/keys.h"
#include "state/store.h"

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
    // Started as its own sequence, not awaited, so the 2 s below run alongside the load; the
    // interstitial is asked for about 2.3 s after enabling.
    StartSequence(HeldBackLoad(RaceScene()));
    co_await engine::Seconds{kInterstitialDelay};
    ad_requests::CallInterstitialAd();
}

// "currentTrack" counts from 1; a value that names no track goes on with track 1.
const std::string& Loading_GamePlay::RaceScene() {
    engine::Settings* store = StoreOf(engine());
    const int32_t track = ChosenTrack(store != nullptr ? store->GetInt(keys::currentTrack, 0) : 0);
    // Track 3 reads index 2; an index past the end takes the first scene, which exists because
    // LoadRace has returned on an empty list.
    const size_t index = static_cast<size_t>(track - 1);
    return index < sceneName.size() ? sceneName[index] : sceneName.front();
}
