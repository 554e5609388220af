#pragma once

// An interstitial when the device is online: whenever its scene object is enabled (unless
// `Ad_call`), or when called through the ad access point.

#include "platform/core/component.h"

class AdsCaller_QV : public engine::Component {
public:
    bool Ad_call = false;

    void CallingAdsThroughAssignIds();

protected:
    void OnEnable() override;
};
