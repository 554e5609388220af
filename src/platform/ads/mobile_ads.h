#pragma once

// The advertising SDK as the game sees it, shaped like a phone's mobile ads SDK: start it with
// a completion, then make banner views, load interstitial, rewarded and native ads and ask the
// consent service. Every completion and event reaches the game on the main thread at the start
// of a later frame (never inside the call that caused it), and never reaches an ad object that
// has been destroyed. The SDK registers itself with the engine as a service; the ad network
// behind it is the backend picked for the build.
//
//     auto* sdk = engine.services().Find<ads::MobileAds>();
//     sdk->Initialize([](const std::optional<ads::InitializationStatus>& status) { ... });
//     ads::InterstitialAd::Load(*sdk, unitId, {}, [](auto ad, auto error) { ... });

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_types.h"
#include "platform/ads/consent_information.h"
#include "platform/ads/delivery_queue.h"
#include "platform/core/ref.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Engine;

namespace ads {

class AdObject;

class MobileAds : public Object {
public:
    using InitializeCompletion = std::function<void(const std::optional<InitializationStatus>&)>;

    MobileAds(Engine& engine, AdNetwork& network);
    ~MobileAds() override;

    void SetIosAppPauseOnBackground(bool pause);
    void RaiseAdEventsOnMainThread(bool raise);
    const SdkOptions& options() const { return options_; }

    // No status on failure.
    void Initialize(InitializeCompletion completion);

    ConsentInformation& consentInformation() { return consent_; }
    AdNetwork& network() { return network_; }

    // Runs `call` on `receiver` in a later frame, while both it and this SDK live.
    template <class T> void Deliver(T& receiver, std::function<void(T&)> call) {
        queue_.Post([ref = Ref<T>(receiver), call = std::move(call)] {
            if (ref) {
                call(*ref);
            }
        });
    }
    // A reply for the network: whenever the network answers, `deliver` gets the answer in a
    // later frame, and only while this SDK lives (so it may hold the SDK by reference).
    template <class Answer> std::function<void(Answer)> Reply(std::function<void(Answer&)> deliver);

private:
    friend class AdObject;

    Engine& engine_;
    AdNetwork& network_;
    SdkOptions options_;
    DeliveryQueue queue_;
    ConsentInformation consent_{*this};
    std::vector<AdObject*> objects_; // every ad object made by this SDK that still exists
};

template <class Answer>
std::function<void(Answer)> MobileAds::Reply(std::function<void(Answer&)> deliver) {
    return [sdk = Ref<MobileAds>(this), deliver = std::move(deliver)](Answer answer) {
        if (!sdk) {
            return;
        }
        // The answer may hold what only moves (a loaded ad); the queue's calls are copyable.
        auto held = std::make_shared<Answer>(std::move(answer));
        sdk->queue_.Post([held, deliver] { deliver(*held); });
    };
}

} // namespace ads
} // namespace engine
