/*
 * Turns the network's answer to a native load into one of the loader's two events, passing it
 * through Reply on the way. Without an SDK, LoadAd returns and neither event follows.
 */
#include "platform/ads/native_ad_loader.h"

#include "platform/ads/mobile_ads.h"

namespace engine::ads {
namespace {

const AdError kNeitherAdNorError{error_code::kInternal,
                                 "The network gave neither an ad nor an error."};

} // namespace

NativeAdLoader::NativeAdLoader(MobileAds& sdk, std::string unitId)
    : AdObject(sdk), unitId_(std::move(unitId)) {}

void NativeAdLoader::LoadAd(const AdRequest& request) {
    MobileAds* owner = sdk();
    if (owner == nullptr) {
        return;
    }
    owner->network().LoadNative(
        unitId_, request,
        owner->Reply<NativeLoad>([loader = Ref<NativeAdLoader>(this)](NativeLoad& load) {
            if (!loader) {
                return;
            }
            // Reply runs this only while the SDK lives, so the pointer is not tested again.
            MobileAds& sdk = *loader->sdk();
            if (load.ad) {
                Fire(loader->onNativeAdLoaded,
                     std::make_shared<NativeAd>(sdk, std::move(load.ad), std::move(load.assets),
                                                load.responseInfo));
            } else {
                // An answer with neither ad nor error still ends in the failure event, with the
                // fallback error.
                Fire(loader->onAdFailedToLoad, load.error.value_or(kNeitherAdNorError));
            }
        }));
}

} // namespace engine::ads
