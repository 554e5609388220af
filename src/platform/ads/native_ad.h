#pragma once

// A native ad: a headline, a body, an icon, a call to action and a store link that the game
// draws in its own panel. Registering the objects that show them lets the network count the
// impression and take clicks on them.

#include "platform/ads/ad_with_events.h"

#include <memory>
#include <string>

namespace engine::ads {

class NativeAd : public AdWithEvents {
public:
    // A loader gives an ad made from what the network loaded.
    NativeAd(MobileAds& sdk, std::unique_ptr<NetworkNativeAd> network, NativeAssets assets,
             ResponseInfo responseInfo);

    const std::string& headline() const { return assets_.headline; }
    const std::string& body() const { return assets_.body; }
    const std::string& callToAction() const { return assets_.callToAction; }
    const std::string& storeLink() const { return assets_.storeLink; }
    const std::shared_ptr<const Texture>& icon() const { return assets_.icon; }
    const ResponseInfo& responseInfo() const { return responseInfo_; }

    void RegisterIconView(SceneObject& view) { Register(NativeView::Icon, view); }
    void RegisterHeadlineView(SceneObject& view) { Register(NativeView::Headline, view); }
    void RegisterBodyView(SceneObject& view) { Register(NativeView::Body, view); }
    void RegisterCallToActionView(SceneObject& view) { Register(NativeView::CallToAction, view); }

private:
    void Register(NativeView role, SceneObject& view);

    NativeAssets assets_;
    ResponseInfo responseInfo_;
};

} // namespace engine::ads
