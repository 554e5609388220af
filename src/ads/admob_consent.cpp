// The consent step of the ad controller: refresh the consent information and, where the
// service says consent is required, show its form. Nothing else waits for it.

#include "ads/google_admob_controller.h"

#include "platform/ads/while_alive.h"
#include "platform/log/log.h"
#include "platform/ui/modal.h"

namespace ads = engine::ads;

// First link of a chain of callbacks: Update, OnConsentInfoUpdated, LoadConsentForm,
// OnLoadConsentForm, ShowConsentFormWhenFree, OnShowForm. A failed link logs its error and ends
// the chain; nothing here tries again.
void GoogleAdmobController::StartConsentInfo() {
    ads::MobileAds* mobileAds = sdk();
    if (mobileAds == nullptr) {
        return;
    }
    const ads::ConsentDebugSettings debugSettings{ads::DebugGeography::Eea, {testDeviceId}};
    ads::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    // The EEA geography and the test device reach the request only in a consent test; otherwise
    // its debug settings keep their defaults.
    if (testConsent) {
        request.debugSettings = debugSettings;
    }
    // The lambda holds a bare `this` and the answer may come later, so WhileAlive ties it to the
    // controller.
    mobileAds->consentInformation().Update(
        request, ads::WhileAlive(*this, [this](const std::optional<ads::FormError>& error) {
            OnConsentInfoUpdated(error);
        }));
}

void GoogleAdmobController::OnConsentInfoUpdated(const std::optional<ads::FormError>& error) {
    if (error) {
        engine::Log::Info("Consent info update error=> " + error->ToString());
        return;
    }
    // Asked for again and not carried over from StartConsentInfo, since this runs as a callback.
    ads::MobileAds* mobileAds = sdk();
    if (mobileAds != nullptr && mobileAds->consentInformation().IsConsentFormAvailable()) {
        LoadConsentForm();
    }
}

void GoogleAdmobController::LoadConsentForm() {
    if (ads::MobileAds* mobileAds = sdk()) {
        ads::ConsentForm::Load(*mobileAds,
                               ads::WhileAlive(*this, [this](std::unique_ptr<ads::ConsentForm> form,
                                                             std::optional<ads::FormError> error) {
                                   OnLoadConsentForm(std::move(form), error);
                               }));
    }
}

void GoogleAdmobController::OnLoadConsentForm(std::unique_ptr<ads::ConsentForm> consentForm,
                                              const std::optional<ads::FormError>& error) {
    if (error) {
        engine::Log::Info("Consent form load error=> " + error->ToString());
        return;
    }
    // Kept in the member even when it will not be shown: the sequence below may use the form many
    // frames later, long after this parameter is gone.
    _consentForm = std::move(consentForm);
    ads::MobileAds* mobileAds = sdk();
    // All three must hold to go on: an SDK, the status Required and a form. With a form but any
    // other status, the form stays held and only the log line follows.
    if (mobileAds == nullptr ||
        mobileAds->consentInformation().consentStatus() != ads::ConsentStatus::Required ||
        !_consentForm) {
        engine::Log::Info("There's no need to show consent=>");
        return;
    }
    StartSequence(ShowConsentFormWhenFree());
}

// Over a dialog of the game the form would stack two on the screen: it waits for the dialog.
engine::Sequence GoogleAdmobController::ShowConsentFormWhenFree() {
    // Checked once a frame, with no time limit; if no dialog is open, the form shows without
    // waiting a frame.
    while (engine::ModalOpen(engine())) {
        co_await engine::NextFrame{};
    }
    // Tested again after the wait, because `_consentForm` is a public member and may have changed
    // meanwhile.
    if (_consentForm) {
        _consentForm->Show(ads::WhileAlive(
            *this, [this](const std::optional<ads::FormError>& e) { OnShowForm(e); }));
    }
}

void GoogleAdmobController::OnShowForm(const std::optional<ads::FormError>& error) {
    if (error) {
        engine::Log::Info("Consent show error=> " + error->ToString());
    }
}
