#pragma once

// The house-ad network as the game ships it: the game's own creatives in its colours, links
// opened in the browser, the player's consent kept in the settings store, and the network's
// faults a developer can ask for.

#include "platform/ads/house/house_ad_settings.h"

namespace engine {
class Settings;
}

namespace app {

enum class AdFaults { None, FailEveryRequest, TimeOut, FailToInitialize };

// `consentStore` none: the consent answer holds for this run only. A headless run has no
// player to answer the consent form, so it is shown only with a window.
engine::ads::HouseAdSettings GameHouseAds(engine::Settings* consentStore, bool windowed,
                                          AdFaults faults = AdFaults::None);

} // namespace app
