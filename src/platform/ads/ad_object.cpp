/*
 * Keeps each ad object on its SDK's list from construction to destruction, or until the SDK itself
 * is gone.
 */
#include "platform/ads/ad_object.h"

#include "platform/ads/mobile_ads.h"

#include <algorithm>

namespace engine::ads {

AdObject::AdObject(MobileAds& sdk) : sdk_(sdk) {
    sdk.objects_.push_back(this);
}

MobileAds* AdObject::sdk() const {
    return sdk_.get();
}

AdObject::~AdObject() {
    if (MobileAds* owner = sdk_.get()) {
        std::erase(owner->objects_, this);
    }
}

} // namespace engine::ads
