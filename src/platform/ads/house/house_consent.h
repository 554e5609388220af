#pragma once

// The house network's consent service: whether this player must be asked, and their answer,
// kept in the settings store when the game gives one. Asked or not, the house ads use no data
// of the player; the answer is kept so that the player is asked once.

#include "platform/ads/ad_network.h"

#include <optional>

namespace engine::ads {

struct HouseAdSettings;

class HouseConsent {
public:
    explicit HouseConsent(const HouseAdSettings& settings);

    ConsentUpdate Update(const ConsentRequestParameters& parameters);
    bool formAvailable() const { return formAvailable_; }
    // The player's answer: true when they consented. Either answer obtains the consent status.
    ConsentStatus Answer(bool consented);
    std::optional<bool> answer() const;
    ConsentStatus status() const { return status_; }
    void Reset();

private:
    void Store(int value);

    const HouseAdSettings& settings_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    int answer_ = 0; // kept as the store keeps it
};

} // namespace engine::ads
