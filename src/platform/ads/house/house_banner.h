#pragma once

// A house banner view: loads a creative after the network's latency and shows its strip while
// the game wants it shown. Its impression counts once per loaded creative, when first seen.

#include "platform/ads/ad_network.h"
#include "platform/core/ref.h"

namespace engine {

class SceneObject;

namespace ads {

class HouseAdNetwork;
struct Served;

class HouseBanner : public NetworkBanner {
public:
    HouseBanner(HouseAdNetwork& network, BannerPlacement placement);
    ~HouseBanner() override;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;

private:
    void Answer(const Served& served);
    void Display();

    HouseAdNetwork& network_;
    const BannerPlacement placement_;
    Ref<SceneObject> strip_;
    bool shown_ = false;
    bool seen_ = false;
};

} // namespace ads
} // namespace engine
