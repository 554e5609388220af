#pragma once

// The picture of a house interstitial or rewarded "video": the creative over the whole screen
// (its picture, headline, body and call-to-action button), the "Ad" badge, a countdown, and
// the "Close" button. It takes every pointer while it is up.

#include "platform/ads/ad_network.h"
#include "platform/ads/house/house_ad_settings.h"

#include <functional>

namespace engine {

class Engine;
class Image;
class RectTransform;
class SceneObject;
class Text;

namespace ads {

struct FullScreenParts {
    SceneObject* root = nullptr;
    SceneObject* close = nullptr;
    Text* countdown = nullptr;
    Image* progress = nullptr; // rewarded only
    RectTransform* picture = nullptr;
};

FullScreenParts BuildFullScreenAd(Engine& engine, AdFormat format, const HouseCreative& creative,
                                  const HouseAdStyle& style, std::function<void()> onClose,
                                  std::function<void()> onClick);

} // namespace ads
} // namespace engine
