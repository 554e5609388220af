#pragma once

// The ad access point: the one door through which the menus and the race ask for banners and
// interstitials, and the holder of the privacy-policy link. It survives scene loads and keeps
// the screen awake for the whole run.

#include "ads/adscaller_qv.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"

#include <string>

class AssignAdIds_QV : public engine::Component {
public:
    static inline engine::Ref<AssignAdIds_QV> instance;

    engine::Ref<AdsCaller_QV> adCaller;
    std::string privacypolicy; // the maker's privacy-policy page

    void ShowBanner();
    void HideBanner();
    void CallInterstitialAd();

protected:
    void Awake() override;
};
