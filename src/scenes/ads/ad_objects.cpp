/*
 * Assembles the ad components on three named objects and supplies the settings asset they can be
 * configured from. The first two objects are switched off while components are added and fields
 * filled, then switched on, so their components start with complete data. The third has no fields
 * to fill and stays active throughout.
 */
#include "scenes/ads/ad_objects.h"

#include "ads/ads_initilizer.h"
#include "ads/assign_ad_ids_qv.h"
#include "ads/check_internet_connectivity_qv.h"
#include "ads/google_admob_controller.h"
#include "ads/google_ads_settings.h"
#include "utilities/disable_logs.h"
#include "utilities/general_script.h"

#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/core/scene_object.h"

namespace scenes {

std::shared_ptr<GoogleAdsSettings> ShippedAdSettings() {
    auto settings = std::make_shared<GoogleAdsSettings>();
    // The one field set here; the rest keep the defaults of GoogleAdsSettings. Each call makes a
    // new object.
    settings->m_IsTestAds = true;
    return settings;
}

void RegisterAdSettings(engine::Resources& resources) {
    resources.AddAsset(std::string(GoogleAdsSettings::kResourceName), ShippedAdSettings());
}

// Each object is woken once its fields are set, wherever it is built.
void BuildAdObjects(engine::Scene& scene, const std::string& privacyPolicyLink,
                    const ConsentTesting& testing) {
    engine::SceneObject& ads = scene.CreateObject(kAdControllerName);
    // Has to precede AddComponent: on an active object the controller could start before the
    // consent test fields are in place.
    ads.SetActive(false);
    auto& controller = ads.AddComponent<GoogleAdmobController>();
    controller.testConsent = testing.testConsent;
    controller.testDeviceId = testing.testDeviceId;
    ads.SetActive(true);
    engine::SceneObject& access = scene.CreateObject(kAdAccessPointName);
    access.SetActive(false);
    // Added before the access point, which keeps a reference to it.
    auto& caller = access.AddComponent<AdsCaller_QV>();
    caller.Ad_call = true; // only when asked through the access point
    auto& point = access.AddComponent<AssignAdIds_QV>();
    point.adCaller = caller;
    point.privacypolicy = privacyPolicyLink;
    // Shares the object with the access point, so both are woken by the same SetActive below.
    access.AddComponent<AdsInitilizer>();
    access.SetActive(true);
    engine::SceneObject& general = scene.CreateObject(kGeneralName);
    general.AddComponent<GeneralScript>();
    general.AddComponent<DisableLogs>();
    general.AddComponent<CheckInternetConnectivity_QV>();
}

} // namespace scenes
