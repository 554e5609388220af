/*
 * Keeps the loaded assets for the game to draw and hands its views to the network's ad; once that
 * ad is gone, registering a view does nothing.
 */
#include "platform/ads/native_ad.h"

namespace engine::ads {

NativeAd::NativeAd(MobileAds& sdk, std::unique_ptr<NetworkNativeAd> network, NativeAssets assets,
                   ResponseInfo responseInfo)
    : AdWithEvents(sdk, std::move(network)), assets_(std::move(assets)),
      responseInfo_(std::move(responseInfo)) {}

void NativeAd::Register(NativeView role, SceneObject& view) {
    if (auto* ad = network<NetworkNativeAd>()) {
        ad->RegisterView(role, view);
    }
}

} // namespace engine::ads
