/*
 * Tracks whether consent is needed and what the player answered. The constructor restores a stored
 * answer, Update works out the status and whether a form can be shown, and Answer and Reset change
 * the answer through Store, which writes to the settings if there are any.
 */
#include "platform/ads/house/house_consent.h"

#include "platform/ads/house/house_ad_settings.h"
#include "platform/settings/settings.h"

namespace engine::ads {
namespace {

// The stored answer.
constexpr int kNoAnswer = 0;
constexpr int kConsented = 1;
constexpr int kDeclined = 2;

bool InEea(const HouseAdSettings& settings, const ConsentRequestParameters& parameters) {
    // A debug geography other than Disabled overrides the configured region, in either direction.
    if (parameters.debugSettings &&
        parameters.debugSettings->geography != DebugGeography::Disabled) {
        return parameters.debugSettings->geography == DebugGeography::Eea;
    }
    return settings.inEea;
}

} // namespace

HouseConsent::HouseConsent(const HouseAdSettings& settings) : settings_(settings) {
    if (settings_.consentStore != nullptr) {
        const int stored = settings_.consentStore->GetInt(settings_.consentKey, kNoAnswer);
        answer_ =
            stored == kConsented || stored == kDeclined ? stored : kNoAnswer; // else ask again
    }
}

ConsentUpdate HouseConsent::Update(const ConsentRequestParameters& parameters) {
    if (parameters.tagForUnderAgeOfConsent || !InEea(settings_, parameters)) {
        status_ = ConsentStatus::NotRequired;
        formAvailable_ = false;
    } else {
        status_ = answer_ == kNoAnswer ? ConsentStatus::Required : ConsentStatus::Obtained;
        // The form stays available after an answer, so the player can change it.
        formAvailable_ = true;
    }
    return {status_, formAvailable_, std::nullopt};
}

ConsentStatus HouseConsent::Answer(bool consented) {
    Store(consented ? kConsented : kDeclined);
    status_ = ConsentStatus::Obtained;
    return status_;
}

// Empty means not asked yet, which differs from false, a refusal.
std::optional<bool> HouseConsent::answer() const {
    if (answer_ == kNoAnswer) {
        return std::nullopt;
    }
    return answer_ == kConsented;
}

void HouseConsent::Reset() {
    Store(kNoAnswer);
    status_ = ConsentStatus::Unknown;
    // After a reset no form can be loaded until Update has run again.
    formAvailable_ = false;
}

void HouseConsent::Store(int value) {
    answer_ = value;
    if (settings_.consentStore != nullptr) {
        settings_.consentStore->SetInt(settings_.consentKey, value);
    }
}

} // namespace engine::ads
