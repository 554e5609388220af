/*
 * Puts the consent dialog on the network's screen and turns the player's choice into a consent
 * status. Show claims the screen, builds the dialog and keeps the callback; the dialog's answer
 * leads to Answered, which records it and calls back. A refused or failed showing calls back at
 * once with the unchanged status and an error.
 */
#include "platform/ads/house/house_consent_form.h"

#include "platform/ads/house/consent_dialog.h"
#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"

namespace engine::ads {

HouseConsentForm::~HouseConsentForm() {
    house_ui::Remove(dialog_);
}

void HouseConsentForm::Show(std::function<void(ConsentDismissal)> dismissed) {
    const ConsentStatus status = network_.consent().status();
    if (dialog_ || !network_.ClaimScreen(*this)) {
        dismissed({status,
                   FormError{form_error_code::kAlreadyShowing, "Another form or ad is showing."}});
        return;
    }
    // The claim is already held here, so it is given back before the failure is reported.
    if (network_.ShowFails()) {
        network_.FreeScreen(*this);
        dismissed({status, FormError{form_error_code::kInternal, "The form could not be shown."}});
        return;
    }
    dismissed_ = std::move(dismissed);
    const HouseAdSettings& settings = network_.settings();
    dialog_ = &BuildConsentDialog(network_.engine(), settings.consentTexts, settings.style,
                                  [self = Ref<HouseConsentForm>(this)](bool consented) {
                                      if (self) {
                                          self->Answered(consented);
                                      }
                                  });
}

void HouseConsentForm::Answered(bool consented) {
    const ConsentStatus status = network_.consent().Answer(consented);
    house_ui::Remove(dialog_);
    network_.FreeScreen(*this);
    // Emptied first and called last, so a callback that shows the form again finds the screen free
    // and its new callback is not wiped.
    if (auto dismissed = std::exchange(dismissed_, nullptr)) {
        dismissed({status, std::nullopt});
    }
}

} // namespace engine::ads
