#pragma once

// The interstitial trigger the race and the menus call through the ad access point. Until the
// ad controller exists it only counts what it was asked for.

#include "platform/core/component.h"

class AdsCaller_QV : public engine::Component {
public:
    int interstitialRequests = 0;

    void CallingAdsThroughAssignIds() { ++interstitialRequests; }
};
