/*
 * Turns consent errors and statuses into readable text.
 */
#include "platform/ads/consent_types.h"

namespace engine::ads {

std::string FormError::ToString() const {
    return "code " + std::to_string(code) + ": " + message;
}

// Unknown shares the final return with values outside the enum, so the result is never null.
const char* ConsentStatusName(ConsentStatus status) {
    switch (status) {
    case ConsentStatus::Required:
        return "Required";
    case ConsentStatus::NotRequired:
        return "NotRequired";
    case ConsentStatus::Obtained:
        return "Obtained";
    case ConsentStatus::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace engine::ads
