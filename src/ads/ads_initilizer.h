#pragma once

// The door to the ad start-up sequence (initialization, consent, first requests). Nothing
// creates it yet, so callers skip it while `instance` is none; until the ad controller serves
// it, it counts the requests.

#include "platform/core/component.h"
#include "platform/core/ref.h"

class AdsInitilizer : public engine::Component {
public:
    static inline engine::Ref<AdsInitilizer> instance;

    int startRequests = 0;

    void CallAdsNow() { ++startRequests; }

protected:
    void Awake() override { instance = this; }
};
