#pragma once

// The picture of a house banner: a strip at the top or bottom edge with the creative's
// picture, headline, first line of its body and its call-to-action button.

#include "platform/ads/ad_network.h"
#include "platform/ads/house/house_ad_settings.h"

#include <functional>

namespace engine {

class Engine;
class SceneObject;

namespace ads {

SceneObject& BuildBannerStrip(Engine& engine, const BannerPlacement& placement,
                              const HouseCreative& creative, const HouseAdStyle& style,
                              std::function<void()> onClick);

} // namespace ads
} // namespace engine
