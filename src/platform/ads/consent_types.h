#pragma once

// The values of the consent service: what a consent-information update asks with, the
// player's consent status, and the errors of updates and forms.

#include "platform/ads/ad_types.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

// Where the service pretends the device is, for testing the form.
enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentDebugSettings {
    DebugGeography geography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    // A player under the age of consent is never asked and gets no personalised ads.
    bool tagForUnderAgeOfConsent = false;
    std::optional<ConsentDebugSettings> debugSettings;
};

namespace form_error_code {
inline constexpr int kInternal = 0;
inline constexpr int kNetwork = 1;
inline constexpr int kUnavailable = 2;
inline constexpr int kAlreadyShowing = 3;
} // namespace form_error_code

// The consent service's errors carry their code (form_error_code) and message as ads' do.
using FormError = AdError;

} // namespace engine::ads
