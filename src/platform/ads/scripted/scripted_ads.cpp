/*
 * Turns the SDK's calls on a banner, a full-screen ad, a native ad and a consent form into lines
 * of text such as "ShowInterstitial", appended to one list that the caller owns. The ads share
 * that list by reference, so a test can check the order of calls across them. Destructors write to
 * it too, which means the list has to outlive each ad.
 */
#include "platform/ads/scripted/scripted_ads.h"

#include "platform/core/scene_object.h"

namespace engine::ads {
namespace {

const char* ViewName(NativeView role) {
    switch (role) {
    case NativeView::Icon:
        return "Icon";
    case NativeView::Headline:
        return "Headline";
    case NativeView::Body:
        return "Body";
    case NativeView::CallToAction:
        // Leaves the switch for the return below, so the function returns a name on each path,
        // even for a value outside the enumeration.
        break;
    }
    return "CallToAction";
}

} // namespace

ScriptedBanner::ScriptedBanner(std::vector<std::string>& calls, BannerPlacement bannerPlacement)
    : placement(std::move(bannerPlacement)), calls_(calls) {}

ScriptedBanner::~ScriptedBanner() {
    calls_.push_back("DestroyBanner");
}

void ScriptedBanner::Load(const AdRequest&) {
    ++loads;
    calls_.push_back("LoadBanner");
}

void ScriptedBanner::Show() {
    shown = true;
    calls_.push_back("ShowBanner");
}

void ScriptedBanner::Hide() {
    shown = false;
    calls_.push_back("HideBanner");
}

ScriptedFullScreenAd::ScriptedFullScreenAd(std::vector<std::string>& calls, std::string name)
    : calls_(calls), name_(std::move(name)) {}

ScriptedFullScreenAd::~ScriptedFullScreenAd() {
    calls_.push_back("Destroy" + name_);
}

void ScriptedFullScreenAd::Show() {
    ++shows;
    calls_.push_back("Show" + name_);
}

void ScriptedNativeAd::RegisterView(NativeView role, SceneObject& view) {
    calls_.push_back("RegisterNative" + std::string(ViewName(role)) + " " + view.name);
}

void ScriptedConsentForm::Show(std::function<void(ConsentDismissal)> dismissed) {
    calls_.push_back("ShowConsentForm");
    dismissed_ = std::move(dismissed);
}

void ScriptedConsentForm::Dismiss(ConsentDismissal dismissal) {
    // The callback is taken out before it runs, so showing() is already false inside it and a form
    // shown again from there keeps its new callback. A second Dismiss finds nothing and does
    // nothing.
    if (auto dismissed = std::exchange(dismissed_, nullptr)) {
        dismissed(std::move(dismissal));
    }
}

} // namespace engine::ads
