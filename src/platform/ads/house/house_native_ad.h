#pragma once

// A house native ad: the game draws its assets. Its impression counts when the game first
// registers a view of it; registered views that take pointers count clicks and open its link.

#include "platform/ads/ad_network.h"
#include "platform/core/ref.h"

#include <vector>

namespace engine {

class Button;
class SceneObject;

namespace ads {

class HouseAdNetwork;
struct HouseCreative;

class HouseNativeAd : public NetworkNativeAd {
public:
    HouseNativeAd(HouseAdNetwork& network, const HouseCreative& creative);
    ~HouseNativeAd() override;

    void RegisterView(NativeView role, SceneObject& view) override;

private:
    void Clicked();

    HouseAdNetwork& network_;
    const HouseCreative& creative_;
    std::vector<Ref<SceneObject>> views_;
    std::vector<Ref<Button>> added_; // the buttons put on the game's views, taken off with the ad
    bool seen_ = false;
};

} // namespace ads
} // namespace engine
