/*
 * Answers the ad requests of the game from a local list of creatives, imitating a real network's
 * delay and failures. A load first goes through Serve, which decides the outcome at once, and
 * AfterLatency then delivers it through the reply. Chances are thrown when a request is made, not
 * when it is answered, so results follow the order of the calls. The network also holds the claim
 * on the screen that keeps full-screen ads and forms from overlapping, and passes consent requests
 * on to HouseConsent.
 */
#include "platform/ads/house/house_ad_network.h"

#include "platform/ads/house/house_banner.h"
#include "platform/ads/house/house_consent_form.h"
#include "platform/ads/house/house_full_screen_ad.h"
#include "platform/ads/house/house_native_ad.h"

namespace engine::ads {
namespace {

constexpr const char* kAdapterName = "HouseAdNetwork";

} // namespace

// `dice_` and `consent_` read the member `settings_`, since the parameter has been moved from by
// then. This relies on `settings_` being declared before them in the class.
HouseAdNetwork::HouseAdNetwork(Engine& engine, HouseAdSettings settings)
    : engine_(engine), settings_(std::move(settings)), timers_(engine), dice_(settings_.seed),
      consent_(settings_) {}

void HouseAdNetwork::AfterLatency(std::function<void()> call) {
    timers_.Post(std::move(call), settings_.latencySeconds);
}

// The checks run in a fixed order, and a request refused for missing initialization or an empty id
// throws no dice. Reordering them would change which answers a given seed produces.
Served HouseAdNetwork::Serve(const std::string& unitId) {
    if (!initialized_) {
        return {nullptr, {}, AdError{error_code::kInternal, "The ad network is not initialized."}};
    }
    if (unitId.empty()) {
        return {nullptr, {}, AdError{error_code::kInvalidRequest, "The ad unit id is empty."}};
    }
    if (dice_.Chance(settings_.loadFailureRate)) {
        return {nullptr, {}, AdError{error_code::kNetwork, "The network request failed."}};
    }
    // The dice are thrown before the list is checked, so an empty list uses up the same throws as
    // a full one.
    if (!dice_.Chance(settings_.fillRate) || settings_.creatives.empty()) {
        return {nullptr, {}, AdError{error_code::kNoFill, "No ad to show."}};
    }
    // Creatives take turns: three of them are served as 0, 1, 2, 0. The check above rules out an
    // empty list and so a modulo by 0. Failed loads do not advance the turn.
    const HouseCreative& creative = settings_.creatives[nextCreative_];
    nextCreative_ = (nextCreative_ + 1) % settings_.creatives.size();
    // The pointer leads into `settings_`, which is const, so it stays valid through the latency
    // for as long as the network lives. The first response id is "house-1".
    return {&creative, {"house-" + std::to_string(++responses_), kAdapterName}, std::nullopt};
}

bool HouseAdNetwork::ClaimScreen(Object& owner) {
    // The current owner may claim again. A `screen_` whose object is gone tests as false, so an
    // owner that never freed the screen does not block it.
    if (screen_ && screen_.get() != &owner) {
        return false;
    }
    screen_ = &owner;
    return true;
}

void HouseAdNetwork::FreeScreen(const Object& owner) {
    // Only the holder can free the screen; a late call from an earlier owner leaves the new claim
    // alone.
    if (screen_.get() == &owner) {
        screen_ = nullptr;
    }
}

void HouseAdNetwork::OpenLink(const std::string& link) const {
    if (settings_.openLink && !link.empty()) {
        settings_.openLink(link);
    }
}

void HouseAdNetwork::Configure(const SdkOptions&) {
    // Nothing here pauses behind a full-screen ad (the option is iOS's), and every answer
    // already reaches the main thread.
}

void HouseAdNetwork::Initialize(std::function<void(std::optional<InitializationStatus>)> reply) {
    const bool fails = dice_.Chance(settings_.initializationFailureRate);
    AfterLatency([this, fails, reply = std::move(reply)] {
        if (fails) {
            reply(std::nullopt);
            return;
        }
        // Set before the reply, so the game can start loading from inside it. After a failure it
        // stays as it was, and Initialize may be called again.
        initialized_ = true;
        reply(InitializationStatus{{{kAdapterName, true, "Ready."}}});
    });
}

std::unique_ptr<NetworkBanner> HouseAdNetwork::CreateBanner(const BannerPlacement& placement) {
    return std::make_unique<HouseBanner>(*this, placement);
}

void HouseAdNetwork::LoadFullScreen(AdFormat format, const std::string& unitId, const AdRequest&,
                                    std::function<void(FullScreenLoad)> reply) {
    // Serve runs while the capture is built, at the time of the call. A load requested before
    // initialization has been answered therefore fails, even if the network is ready when its own
    // answer arrives.
    AfterLatency([this, format, served = Serve(unitId), reply = std::move(reply)] {
        if (served.error) {
            reply({nullptr, {}, served.error});
            return;
        }
        reply({std::make_unique<HouseFullScreenAd>(*this, format, *served.creative),
               served.responseInfo, std::nullopt});
    });
}

void HouseAdNetwork::LoadNative(const std::string& unitId, const AdRequest&,
                                std::function<void(NativeLoad)> reply) {
    AfterLatency([this, served = Serve(unitId), reply = std::move(reply)] {
        if (served.error) {
            reply({nullptr, {}, {}, served.error});
            return;
        }
        const HouseCreative& c = *served.creative;
        reply({std::make_unique<HouseNativeAd>(*this, c),
               {c.headline, c.body, c.callToAction, c.link, c.icon},
               served.responseInfo,
               std::nullopt});
    });
}

void HouseAdNetwork::UpdateConsent(const ConsentRequestParameters& parameters,
                                   std::function<void(ConsentUpdate)> reply) {
    // The consent state changes here at once and only the answer waits. A simulated failure skips
    // `consent_.Update`, so the earlier state remains.
    const ConsentUpdate update =
        dice_.Chance(settings_.loadFailureRate)
            ? ConsentUpdate{ConsentStatus::Unknown, false,
                            FormError{form_error_code::kNetwork,
                                      "The consent information could not be updated."}}
            : consent_.Update(parameters);
    AfterLatency([update, reply = std::move(reply)] { reply(update); });
}

void HouseAdNetwork::LoadConsentForm(std::function<void(ConsentFormLoad)> reply) {
    std::optional<FormError> error;
    // Availability comes first: with no form to load, the call fails without throwing dice.
    if (!consent_.formAvailable()) {
        error = FormError{form_error_code::kUnavailable, "No consent form is available."};
    } else if (dice_.Chance(settings_.loadFailureRate)) {
        error = FormError{form_error_code::kNetwork, "The consent form could not be loaded."};
    }
    AfterLatency([this, error, reply = std::move(reply)] {
        if (error) {
            reply({nullptr, error});
            return;
        }
        reply({std::make_unique<HouseConsentForm>(*this), std::nullopt});
    });
}

void HouseAdNetwork::ResetConsent() {
    consent_.Reset();
}

} // namespace engine::ads
