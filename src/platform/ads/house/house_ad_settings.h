#pragma once

// The settings of the house-ad network: how often it fills and fails, how long it takes, and
// what it shows. The creatives, their pictures and the look come from the game; the network
// knows nothing of what they promote.

#include "platform/ads/ad_types.h"
#include "platform/render/color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Settings;
struct Sprite;
struct Texture;

namespace ads {

// One ad the house network serves, in every format.
struct HouseCreative {
    std::string headline;
    std::string body; // lines split at '\n' in the full-screen ads
    std::string callToAction;
    std::string link; // handed to `openLink` when the ad is clicked
    Color background{30, 60, 110, 255};
    Color accent{70, 200, 95, 255};        // the call-to-action button
    std::shared_ptr<const Sprite> picture; // drawn in the banner and the full-screen ads
    std::shared_ptr<const Texture> icon;   // the native ad's icon
};

// The frame around the creatives: badge, close button, dialogs.
struct HouseAdStyle {
    Color panel{24, 28, 38, 240};
    Color panelEdge{255, 255, 255, 60};
    Color text{255, 255, 255, 255};
    Color shadow{0, 0, 0, 150};
    Color closeButton{60, 66, 80, 255};
    Color button{70, 150, 240, 255}; // both answers of the consent dialog, equally plain
    Color badge{255, 204, 40, 255};
    Color badgeText{20, 20, 20, 255};
    Color dim{0, 0, 0, 170}; // behind the consent dialog
    Color progress{255, 204, 40, 255};
    Color progressEmpty{255, 255, 255, 50};
};

struct HouseConsentTexts {
    std::string title = "Your privacy";
    std::string body = "Ads in this game can use data from this device\n"
                       "to be more relevant to you.\n"
                       "You can change your choice at any time.";
    std::string consent = "Consent";
    std::string decline = "Do not consent";
};

struct HouseAdSettings {
    // Shares of requests, 0 to 1, decided by dice thrown from `seed`: the same settings and
    // the same calls give the same answers every run.
    float fillRate = 1;
    float loadFailureRate = 0;
    float showFailureRate = 0;
    float initializationFailureRate = 0;
    uint32_t seed = 1;
    // Real seconds before the network answers a request.
    float latencySeconds = 0.5f;

    float interstitialCloseSeconds = 3;
    float rewardedSeconds = 15;
    Reward reward{"Reward", 1};

    // The player is asked for consent only in the European Economic Area, unless the request
    // names a debug geography.
    bool inEea = true;
    // Where the player's answer stays between runs; none keeps it for this run only.
    Settings* consentStore = nullptr;
    std::string consentKey;

    std::vector<HouseCreative> creatives; // none: every load finds no fill
    HouseAdStyle style;
    HouseConsentTexts consentTexts;
    std::function<void(const std::string& link)> openLink;
};

} // namespace ads
} // namespace engine
