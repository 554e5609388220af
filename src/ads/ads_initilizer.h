#pragma once

// The ad start-up sequence: once the privacy policy is accepted, it waits until the device is
// online, testing every 15 s of real time, and then asks the ad controller to load every
// format once, then tests the connection by ping for the log. Several may run at once; each
// ends with this component's scene object.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

#include <string_view>

class AdsInitilizer : public engine::Component {
public:
    static constexpr float kFirstCheckSeconds = 1;
    static constexpr float kRecheckSeconds = 14;
    static constexpr std::string_view kStartLine = "Ads start once the device is online.";

    static inline engine::Ref<AdsInitilizer> instance;

    void CallAdsNow();

protected:
    void Awake() override { instance = this; }

private:
    engine::Sequence StartAds();
    void TestByPing();
};
