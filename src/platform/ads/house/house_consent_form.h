#pragma once

// A loaded house consent form: shows the consent dialog once at a time and reports the
// player's answer as the new consent status.

#include "platform/ads/ad_network.h"
#include "platform/core/ref.h"

#include <functional>

namespace engine {

class SceneObject;

namespace ads {

class HouseAdNetwork;

class HouseConsentForm : public NetworkConsentForm {
public:
    explicit HouseConsentForm(HouseAdNetwork& network) : network_(network) {}
    ~HouseConsentForm() override;

    void Show(std::function<void(ConsentDismissal)> dismissed) override;

private:
    void Answered(bool consented);

    HouseAdNetwork& network_;
    Ref<SceneObject> dialog_;
    std::function<void(ConsentDismissal)> dismissed_;
};

} // namespace ads
} // namespace engine
