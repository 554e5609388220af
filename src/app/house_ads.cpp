#include "app/house_ads.h"

#include "scenes/ads/house_creatives.h"
#include "state/keys.h"

#include "platform/device/open_link.h"

namespace app {
namespace {

// Longer than any run: a request that is never answered.
constexpr float kNeverSeconds = 1e9f;

} // namespace

engine::ads::HouseAdSettings GameHouseAds(engine::Settings* consentStore, bool windowed,
                                          AdFaults faults) {
    engine::ads::HouseAdSettings s;
    s.inEea = windowed;
    if (!windowed) {
        s.latencySeconds = 0; // answered in the next frame: a headless run has no time to lose
    }
    s.creatives = scenes::HouseCreatives();
    s.style = scenes::HouseAdLook();
    s.consentStore = consentStore;
    s.consentKey = std::string(keys::AdConsent);
    s.openLink = [](const std::string& link) { engine::OpenLink(link); };
    switch (faults) {
    case AdFaults::None:
        break;
    case AdFaults::FailEveryRequest:
        s.loadFailureRate = 1;
        s.showFailureRate = 1;
        break;
    case AdFaults::TimeOut:
        s.latencySeconds = kNeverSeconds;
        break;
    case AdFaults::FailToInitialize:
        s.initializationFailureRate = 1;
        break;
    }
    return s;
}

} // namespace app
