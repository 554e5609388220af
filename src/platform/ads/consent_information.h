#pragma once

// The consent service: asks the network whether this player must be asked for consent before
// ads use their data, and holds the answer it delivered last. The status changes only when an
// update or a form's dismissal reaches the game.

#include "platform/ads/consent_types.h"

#include <functional>
#include <optional>

namespace engine::ads {

class MobileAds;

class ConsentInformation {
public:
    using UpdateCompletion = std::function<void(const std::optional<FormError>&)>;

    explicit ConsentInformation(MobileAds& sdk) : sdk_(sdk) {}

    // No error on success.
    void Update(const ConsentRequestParameters& parameters, UpdateCompletion completion);
    ConsentStatus consentStatus() const { return status_; }
    bool IsConsentFormAvailable() const { return formAvailable_; }
    // Forgets the player's answer, here and in the network.
    void Reset();

private:
    friend class ConsentForm;

    MobileAds& sdk_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
};

} // namespace engine::ads
