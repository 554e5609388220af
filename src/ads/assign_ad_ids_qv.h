#pragma once

// The ad access point: the one door through which the game asks for banners and
// interstitials. Nothing creates it yet, so every caller skips the request while `instance`
// is none. It records what was asked for until the ad controller serves it.

#include "ads/adscaller_qv.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>

class AssignAdIds_QV : public engine::Component {
public:
    static inline engine::Ref<AssignAdIds_QV> instance;

    engine::Ref<AdsCaller_QV> adCaller;
    std::string privacypolicy; // the maker's privacy-policy page
    bool bannerShown = false;
    int interstitialRequests = 0;
    int rewardedRequests = 0;

    void ShowBanner();
    void HideBanner();
    void CallInterstitialAd();
    // The win panel's double-coins button, until the rewarded-video button takes it over.
    void CallRewardedVideo();

protected:
    void Awake() override;
};
