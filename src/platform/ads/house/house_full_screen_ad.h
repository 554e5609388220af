#pragma once

// A loaded house interstitial or rewarded ad: shown once, over everything, until the player
// closes it. A rewarded one pays only when watched to its end.

#include "platform/ads/ad_network.h"
#include "platform/core/ref.h"

#include <string>

namespace engine {

class SceneObject;

namespace ads {

class HouseAdNetwork;
struct HouseCreative;

class HouseFullScreenAd : public NetworkFullScreenAd {
public:
    HouseFullScreenAd(HouseAdNetwork& network, AdFormat format, const HouseCreative& creative);
    ~HouseFullScreenAd() override;

    bool CanShow() const override { return !used_; }
    void Show() override;

private:
    void Fail(int code, std::string message);
    void Open();
    void Closed();
    void Clicked();
    void Watched();

    HouseAdNetwork& network_;
    const AdFormat format_;
    const HouseCreative& creative_;
    Ref<SceneObject> view_;
    bool used_ = false;
};

} // namespace ads
} // namespace engine
