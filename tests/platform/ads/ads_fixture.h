#pragma once

// Headless engines with the ads SDK on each network: the scripted double, and the house network
// with its UI laid out (no window) so that tests can read and tap what it shows.

#include "platform/ads/banner_view.h"
#include "platform/ads/consent_form.h"
#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/interstitial_ad.h"
#include "platform/ads/mobile_ads.h"
#include "platform/ads/native_ad_loader.h"
#include "platform/ads/rewarded_ad.h"
#include "platform/ads/scripted/scripted_ad_network.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/ui_system.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ads_testing {

namespace ads = engine::ads;

inline constexpr const char* kUnit = "unit-1";

// What reached the game from a full-screen ad, one word per event.
inline void Listen(ads::FullScreenAd& ad, std::vector<std::string>& log) {
    ad.onAdFullScreenContentOpened.AddListener([&log] { log.push_back("opened"); });
    ad.onAdImpressionRecorded.AddListener([&log] { log.push_back("impression"); });
    ad.onAdClicked.AddListener([&log] { log.push_back("clicked"); });
    ad.onAdFullScreenContentClosed.AddListener([&log] { log.push_back("closed"); });
    ad.onAdFullScreenContentFailed.AddListener(
        [&log](const ads::AdError& e) { log.push_back("failed " + std::to_string(e.code)); });
    ad.onAdPaid.AddListener([&log](const ads::AdValue& v) {
        log.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    });
}

class ScriptedAdsTest : public ::testing::Test {
protected:
    testing_support::HeadlessEngine h;
    ads::ScriptedAdNetwork net;
    ads::MobileAds sdk{h.engine, net};
};

class HouseAdsTest : public ::testing::Test {
protected:
    static constexpr engine::PointerId kFinger = 1;

    HouseAdsTest() { h.engine.AddSystem(ui); }

    // Two creatives with pictures and icons, no failures, half a second of latency.
    ads::HouseAdSettings Settings() {
        ads::HouseAdSettings s;
        s.creatives = {Creative("Spring festival", "Flowers and music.\nOpen now.", "Play",
                                "link-one", {200, 120, 40, 255}),
                       Creative("Ten new puzzles", "One for every day.", "Get it", "link-two",
                                {40, 90, 160, 255})};
        s.openLink = [this](const std::string& link) { links.push_back(link); };
        return s;
    }
    static ads::HouseCreative Creative(std::string headline, std::string body, std::string action,
                                       std::string link, engine::Color background) {
        ads::HouseCreative c;
        c.headline = std::move(headline);
        c.body = std::move(body);
        c.callToAction = std::move(action);
        c.link = std::move(link);
        c.background = background;
        auto picture = std::make_shared<engine::Sprite>();
        picture->shapes.push_back({});
        c.picture = picture;
        c.icon = std::make_shared<engine::Texture>("Icon", 4, 4);
        return c;
    }

    // A house network on `settings`, its SDK initialized (or not) and the answer delivered.
    void Start(ads::HouseAdSettings settings, bool initialize = true) {
        sdk.reset();
        house = std::make_unique<ads::HouseAdNetwork>(h.engine, std::move(settings));
        sdk = std::make_unique<ads::MobileAds>(h.engine, *house);
        if (initialize) {
            bool done = false;
            sdk->Initialize([&done](const auto&) { done = true; });
            RunUntil([&done] { return done; });
        }
    }
    // Frames until `done`, for at most a minute of real time.
    void RunUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600 && !done(); ++frame) {
            h.Frames(1);
        }
        ASSERT_TRUE(done());
    }

    template <class Ad> std::unique_ptr<Ad> Load(std::optional<ads::AdError>* error = nullptr) {
        std::unique_ptr<Ad> loaded;
        bool answered = false;
        Ad::Load(*sdk, kUnit, {}, [&](std::unique_ptr<Ad> ad, std::optional<ads::AdError> e) {
            loaded = std::move(ad);
            answered = true;
            if (error != nullptr) {
                *error = e;
            }
        });
        RunUntil([&answered] { return answered; });
        return loaded;
    }

    bool Shows(const std::string& name) {
        ui.Invalidate();
        engine::Vec2 at;
        return ui.CentreOf(name, at);
    }
    // A finger taps the control named `name`; false when no control of that name takes it.
    bool Tap(const std::string& name) {
        ui.Invalidate();
        const bool pressed = ui.PressNamed(kFinger, name);
        ui.ReleaseVirtual(kFinger);
        return pressed;
    }
    engine::UiRect RectOf(const std::string& name) {
        ui.Invalidate();
        for (const engine::UiElement& e : ui.layout().elements()) {
            if (e.object->name == name) {
                return e.rect;
            }
        }
        ADD_FAILURE() << "nothing named " << name << " on the screen";
        return {};
    }

    testing_support::HeadlessEngine h;
    engine::UiSystem ui{h.engine};
    std::vector<std::string> links;
    std::unique_ptr<ads::HouseAdNetwork> house;
    std::unique_ptr<ads::MobileAds> sdk;
};

} // namespace ads_testing
