/*
 * Decides at start-up between showing the panel and going straight on. With a stored acceptance,
 * Awake starts the loading screen, requests ads, fires OnAcceptPolicy and hides the panel;
 * otherwise it waits for AcceptOurPrivacyPolicy, which does the same but stores the acceptance in
 * place of firing the event.
 */
#include "menus/privacy_panel_qv.h"

#include "ads/ad_requests.h"
#include "ads/assign_ad_ids_qv.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "state/keys.h"
#include "state/store.h"

#include "platform/device/open_link.h"

void PrivacyPanel_QV::Awake() {
    const engine::Settings* store = StoreOf(engine());
    // A missing store counts as not accepted: the panel shows, and accepting still starts the
    // loading, but nothing is remembered.
    if (store == nullptr || store->GetInt(keys::pp, 0) != keys::Yes) {
        SetPanel(true);
        return;
    }
    if (Loading_Start) {
        Loading_Start->OnCheckStart();
    }
    ad_requests::CallAdsNow();
    OnAcceptPolicy.Invoke();
    SetPanel(false);
}

void PrivacyPanel_QV::SetPanel(bool shown) {
    if (PPPanel) {
        PPPanel->SetActive(shown);
    }
}

void PrivacyPanel_QV::VisitWebsite() {
    const bool held = AssignAdIds_QV::instance && !AssignAdIds_QV::instance->privacypolicy.empty();
    engine::OpenLink(held ? AssignAdIds_QV::instance->privacypolicy : privacyPolicyLink);
}

void PrivacyPanel_QV::AcceptOurPrivacyPolicy() {
    ad_requests::CallAdsNow();
    if (Loading_Start) {
        Loading_Start->OnCheckStart();
    }
    if (engine::Settings* store = StoreOf(engine())) {
        store->SetInt(keys::pp, keys::Yes);
    }
    SetPanel(false);
}
