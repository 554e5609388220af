/*
 * Loads a consent form through the network and shows it, writing the player's answer into the
 * SDK's consent information before the game's callback runs.
 */
#include "platform/ads/consent_form.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {

ConsentForm::ConsentForm(MobileAds& sdk, std::unique_ptr<NetworkConsentForm> network)
    : AdObject(sdk), network_(std::move(network)) {}

ConsentForm::~ConsentForm() = default;

void ConsentForm::Load(MobileAds& sdk, LoadCompletion completion) {
    sdk.network().LoadConsentForm(sdk.Reply<ConsentFormLoad>(
        [&sdk, completion = std::move(completion)](ConsentFormLoad& load) {
            std::unique_ptr<ConsentForm> form;
            if (load.form) {
                form = std::make_unique<ConsentForm>(sdk, std::move(load.form));
            }
            // The completion receives the form or null, together with whatever error the network
            // gave.
            if (completion) {
                completion(std::move(form), load.error);
            }
        }));
}

void ConsentForm::Show(DismissCompletion onDismissed) {
    MobileAds* owner = sdk();
    // With the form detached or the SDK gone, nothing is shown and onDismissed is not called.
    if (network_ == nullptr || owner == nullptr) {
        return;
    }
    // The answer is the service's even when the form has gone since.
    network_->Show(owner->Reply<ConsentDismissal>(
        [&consent = owner->consentInformation(), form = Ref<ConsentForm>(this),
         done = std::move(onDismissed)](ConsentDismissal& dismissal) {
            // A failed dismissal leaves the earlier status standing.
            if (!dismissal.error) {
                consent.status_ = dismissal.status;
            }
            // The reference is empty if the form was destroyed meanwhile; then the status is still
            // updated but the callback is skipped.
            if (form && done) {
                done(dismissal.error);
            }
        }));
}

} // namespace engine::ads
