/*
 * Picks one car at random as the page wakes, switches it on and hands its controller to the
 * scrolling backgrounds, then shows the banner and starts the timed reload. The button handlers
 * change scene, open links, store the privacy acceptance or quit. ExitClick only requests an
 * interstitial; quitting is left to OnClickyes.
 */
#include "menus/main_page.h"

#include "ads/ad_requests.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "race/random_index.h"
#include "state/keys.h"
#include "state/scene_change.h"
#include "state/scene_names.h"
#include "state/store.h"

#include "platform/device/open_link.h"
#include "platform/device/quit.h"

void Main_Page::Awake() {
    // RandomIndex is given the list's size, so an empty list returns before it is called, and the
    // backgrounds keep the controller they had.
    if (Car.empty()) {
        return;
    }
    const size_t a = static_cast<size_t>(RandomIndex(static_cast<int>(Car.size())));
    if (Car[a]) {
        Car[a]->SetActive(true);
    }
    // Car and carControllers are parallel lists: the car at index 2 goes with the controller at
    // index 2. If the controller list is shorter, the backgrounds get an empty reference.
    const engine::Ref<CarController> shown =
        a < carControllers.size() ? carControllers[a] : engine::Ref<CarController>();
    for (const auto& scroll : ScrollTexture_Menu) {
        if (scroll) {
            scroll->CarController = shown;
        }
    }
}

void Main_Page::Start() {
    ad_requests::ShowBanner();
    StartSequence(ReloadEvery());
}

engine::Sequence Main_Page::ReloadEvery() {
    while (true) {
        co_await engine::Seconds{kReloadSeconds};
        engine().scenes().LoadSceneAsync(scene_names::MainPage);
    }
}

void Main_Page::OnClickPlayBtn() {
    StartSequence(ChangeScene(engine(), std::string(scene_names::MapSetting),
                              scene_changes::kMainPageToTracks));
}

void Main_Page::OnClickMore_Game() {
    engine::OpenLink(moreGamesLink);
}

void Main_Page::OnClickRate_Us() {
    engine::OpenLink(rateUsLink);
}

void Main_Page::Vist_Web() {
    engine::OpenLink(privacyPolicyLink);
}

void Main_Page::OnclickAccept() {
    ad_requests::CallAdsNow();
    if (engine::Settings* store = StoreOf(engine())) {
        store->SetInt(keys::PrivacyPolicy, keys::Yes);
    }
}

void Main_Page::privacy_policyFunction() {
    OnclickAccept();
}

void Main_Page::ExitClick() {
    ad_requests::CallInterstitialAd();
}

void Main_Page::OnClickyes() {
    engine::Quit(engine());
}
