/*
 * Runs two independent timers: a sequence that loads the race scene after 3 s, and a bar that
 * Update fills by game time. The bar does not measure loading progress; it stands near 0.9 when
 * the load is requested.
 */
#include "menus/player_connect.h"

#include "ads/ad_requests.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/log/log.h"

void player_Connect::Awake() {
    StartSequence(LoadAfterDelay());
}

engine::Sequence player_Connect::LoadAfterDelay() {
    ad_requests::HideBanner();
    co_await engine::Seconds{kLoadDelay};
    // SceneForTrack falls back to the first entry, so the list must not be empty beyond this
    // point.
    if (scene.empty()) {
        engine::Log::Error("The race loader has no race scenes");
        co_return;
    }
    engine().scenes().LoadSceneAsync(SceneForTrack());
}

// A value outside the list falls back to its first entry.
const std::string& player_Connect::SceneForTrack() {
    engine::Settings* store = StoreOf(engine());
    const int32_t track = store != nullptr ? store->GetInt(keys::currentTrack, 0) : 0;
    // The stored value is the index itself, with nothing subtracted: of three scenes, 2 takes the
    // third, while 3 or -1 takes the first.
    if (track >= 0 && track < static_cast<int32_t>(scene.size())) {
        return scene[static_cast<size_t>(track)];
    }
    std::string line = "currentTrack ";
    engine::Log::Info(
        line.append(std::to_string(track)).append(" has no race scene; the first one is used"));
    return scene.front();
}

void player_Connect::Update() {
    if (fill && fill->fillAmount <= 1) {
        fill->fillAmount += kFillRate * time().deltaTime;
    }
}
