/*
 * Asks the network for the consent state and keeps the last successful answer.
 */
#include "platform/ads/consent_information.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

void ConsentInformation::Update(const ConsentRequestParameters& parameters,
                                UpdateCompletion completion) {
    sdk_.network().UpdateConsent(
        parameters, sdk_.Reply<ConsentUpdate>(
                        [this, completion = std::move(completion)](ConsentUpdate& update) {
                            // On an error both values keep what the previous update left. On
                            // success they are set before the completion runs, so it can read them
                            // straight away.
                            if (!update.error) {
                                status_ = update.status;
                                formAvailable_ = update.formAvailable;
                            }
                            if (completion) {
                                completion(update.error);
                            }
                        }));
}

// The local values are cleared at once, without waiting for any reply from the network.
void ConsentInformation::Reset() {
    status_ = ConsentStatus::Unknown;
    formAvailable_ = false;
    sdk_.network().ResetConsent();
}

} // namespace engine::ads
