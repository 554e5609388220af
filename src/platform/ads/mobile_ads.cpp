/*
 * Connects the game's side of the SDK with the ad network: option changes go straight down to it,
 * and its answer to Initialize comes back through Reply.
 */
#include "platform/ads/mobile_ads.h"

#include "platform/ads/ad_object.h"
#include "platform/core/engine.h"

namespace engine::ads {

MobileAds::MobileAds(Engine& engine, AdNetwork& network)
    : engine_(engine), network_(network), queue_(engine) {
    engine_.services().Provide(this);
}

MobileAds::~MobileAds() {
    Release(); // replies still held by the network now find no SDK
    for (AdObject* object : objects_) {
        object->Detach();
    }
    // Withdraws only its own registration, since another SDK may have taken its place as the
    // service.
    if (engine_.services().Find<MobileAds>() == this) {
        engine_.services().Provide<MobileAds>(nullptr);
    }
}

void MobileAds::SetIosAppPauseOnBackground(bool pause) {
    options_.iosAppPauseOnBackground = pause;
    // The network gets the whole set of options each time, so changing one setting repeats the
    // other as it stands.
    network_.Configure(options_);
}

void MobileAds::RaiseAdEventsOnMainThread(bool raise) {
    options_.eventsOnMainThread = raise;
    network_.Configure(options_);
}

void MobileAds::Initialize(InitializeCompletion completion) {
    network_.Initialize(Reply<std::optional<InitializationStatus>>(
        [completion = std::move(completion)](std::optional<InitializationStatus>& status) {
            if (completion) {
                completion(status);
            }
        }));
}

} // namespace engine::ads
