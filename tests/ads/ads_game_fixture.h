#pragma once

// The game's ads on the scripted network in a headless engine with a settings store, the UI
// (for toasts and panels) and a scripted device network.

#include "support/ad_stage.h"
#include "support/headless.h"
#include "support/scripted_network.h"
#include "support/settings_fixture.h"

#include "platform/ads/scripted/scripted_ads.h"
#include "platform/ui/toast.h"
#include "platform/ui/ui_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ads_game {

namespace ads = engine::ads;

class AdsGameTest : public SettingsFixture {
protected:
    AdsGameTest() {
        h.engine.AddSystem(ui);
        h.engine.services().Provide(&ui);
        h.engine.services().Provide(&Store());
        stage = std::make_unique<testing_support::AdStage>(h.engine);
    }
    ~AdsGameTest() override {
        stage.reset();
        h.engine.time().timeScale = 1;
    }

    ads::ScriptedAdNetwork& net() { return stage->net; }
    GoogleAdmobController& controller() { return stage->controller(); }
    testing_support::LogLines& log() { return stage->log; }

    // A fresh start of the ads, as in a new run: new objects on a new SDK.
    void RestartAds(const scenes::ConsentTesting& testing = {}) {
        h.engine.Destroy(controller().gameObject());
        h.engine.Destroy(stage->point().gameObject());
        h.Frames(1);
        stage.reset();
        stage = std::make_unique<testing_support::AdStage>(h.engine, testing);
    }
    // The controller's start-up runs; the SDK answers its initialization.
    void StartAds(bool initialized = true) {
        h.Frames(1);
        net().FinishInitialize(initialized);
        h.Frames(1);
    }
    // A rewarded video loaded and held by the controller.
    engine::Ref<ads::ScriptedFullScreenAd> HoldRewarded() {
        controller().LoadAdRewardedAd();
        auto ad = net().FillFullScreen(ads::AdFormat::Rewarded);
        h.Frames(1);
        return ad;
    }
    // The player watches the shown video to its end and closes it.
    static void WatchToTheEnd(ads::ScriptedFullScreenAd& ad) {
        ad.Open();
        ad.Earn({"coins", 1});
        ad.Close();
    }
    std::string ToastText() {
        auto* toast = h.engine.FindObjectOfType<engine::Toast>();
        return toast != nullptr && toast->showing() ? toast->message() : std::string();
    }

    testing_support::HeadlessEngine h;
    engine::UiSystem ui{h.engine};
    testing_support::ScriptedNetwork network;
    std::unique_ptr<testing_support::AdStage> stage;
};

} // namespace ads_game
