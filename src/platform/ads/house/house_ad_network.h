#pragma once

// The house-ad network that the desktop and browser builds ship: it serves the game's own
// creatives, drawn by the engine, and sends nothing over any network. Its answers take the
// configured latency in real time, its chances come from seeded dice, and its ads count real
// time, so they run while the game's time scale is 0.

#include "platform/ads/ad_network.h"
#include "platform/ads/delivery_queue.h"
#include "platform/ads/house/house_ad_settings.h"
#include "platform/ads/house/house_consent.h"
#include "platform/ads/house/house_dice.h"
#include "platform/core/ref.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

class Engine;

namespace ads {

// What a load gets: a creative to show, or why there is none.
struct Served {
    const HouseCreative* creative = nullptr;
    ResponseInfo responseInfo;
    std::optional<AdError> error;
};

class HouseAdNetwork : public AdNetwork {
public:
    HouseAdNetwork(Engine& engine, HouseAdSettings settings);

    const HouseAdSettings& settings() const { return settings_; }
    Engine& engine() const { return engine_; }
    HouseConsent& consent() { return consent_; }

    // Runs `call` once the network's latency has passed.
    void AfterLatency(std::function<void()> call);
    Served Serve(const std::string& unitId);
    bool ShowFails() { return dice_.Chance(settings_.showFailureRate); }
    // One full-screen ad or form at a time; the screen is free again once its owner is gone.
    bool ClaimScreen(Object& owner);
    void FreeScreen(const Object& owner);
    void OpenLink(const std::string& link) const;

    void Configure(const SdkOptions& options) override;
    void Initialize(std::function<void(std::optional<InitializationStatus>)> reply) override;
    std::unique_ptr<NetworkBanner> CreateBanner(const BannerPlacement& placement) override;
    void LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest& request,
                        std::function<void(FullScreenLoad)> reply) override;
    void LoadNative(const std::string& unitId, const AdRequest& request,
                    std::function<void(NativeLoad)> reply) override;
    void UpdateConsent(const ConsentRequestParameters& parameters,
                       std::function<void(ConsentUpdate)> reply) override;
    void LoadConsentForm(std::function<void(ConsentFormLoad)> reply) override;
    void ResetConsent() override;

private:
    Engine& engine_;
    const HouseAdSettings settings_;
    DeliveryQueue timers_;
    HouseDice dice_;
    HouseConsent consent_;
    bool initialized_ = false;
    size_t nextCreative_ = 0;
    int responses_ = 0;
    Ref<Object> screen_;
};

} // namespace ads
} // namespace engine
