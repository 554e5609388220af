/*
 * Gives a test two sides of each ad. The overridden methods are what the SDK calls, and they log
 * to the shared call list or set a flag or counter. The other methods are what the test calls, and
 * for ads they pass an event to the inherited Report. The consent form has no events: Show keeps
 * the SDK's callback and Dismiss hands the player's answer to it. Nothing links the two sides, so
 * a test may report an event without the call that would normally come first.
 */
#pragma once

// The ads of the scripted network: each one records what the SDK asked of it and reports
// only what the test tells it to, when the test tells it.

#include "platform/ads/ad_network.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::ads {

class ScriptedBanner : public NetworkBanner {
public:
    ScriptedBanner(std::vector<std::string>& calls, BannerPlacement placement);
    ~ScriptedBanner() override;

    const BannerPlacement placement;
    int loads = 0;
    bool shown = false;

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override;

    // The braces fill the event by position: kind, response info, error, paid value, reward. Each
    // report fills only the part that belongs to its kind and leaves the rest at their defaults.
    void Loaded(ResponseInfo info) { Report({AdEvent::Loaded, std::move(info), {}, {}, {}}); }
    void FailToLoad(AdError error) {
        Report({AdEvent::FailedToLoad, {}, std::move(error), {}, {}});
    }
    void Pay(AdValue value) { Report({AdEvent::Paid, {}, {}, std::move(value), {}}); }
    void Impression() { Report(AdEvent::ImpressionRecorded); }
    void Click() { Report(AdEvent::Clicked); }
    void Open() { Report(AdEvent::FullScreenOpened); }
    void Close() { Report(AdEvent::FullScreenClosed); }

private:
    // Borrowed, and still written to by the destructor, so the list must live longer than the
    // banner.
    std::vector<std::string>& calls_;
};

class ScriptedFullScreenAd : public NetworkFullScreenAd {
public:
    ScriptedFullScreenAd(std::vector<std::string>& calls, std::string name);
    ~ScriptedFullScreenAd() override;

    // Set by the test to play an ad that can no longer be shown. Show does not look at it: a call
    // made regardless is still counted and logged, so the test can catch it.
    bool canShow = true;
    int shows = 0;

    bool CanShow() const override { return canShow; }
    void Show() override;

    void Open() { Report(AdEvent::FullScreenOpened); }
    void Impression() { Report(AdEvent::ImpressionRecorded); }
    void Click() { Report(AdEvent::Clicked); }
    void Pay(AdValue value) { Report({AdEvent::Paid, {}, {}, std::move(value), {}}); }
    void Earn(Reward reward) { Report({AdEvent::EarnedReward, {}, {}, {}, std::move(reward)}); }
    void Close() { Report(AdEvent::FullScreenClosed); }
    void FailToShow(AdError error) {
        Report({AdEvent::FailedToShow, {}, std::move(error), {}, {}});
    }

private:
    std::vector<std::string>& calls_;
    std::string name_; // "Interstitial" or "Rewarded"
};

class ScriptedNativeAd : public NetworkNativeAd {
public:
    explicit ScriptedNativeAd(std::vector<std::string>& calls) : calls_(calls) {}

    void RegisterView(NativeView role, SceneObject& view) override;

    void Impression() { Report(AdEvent::ImpressionRecorded); }
    void Click() { Report(AdEvent::Clicked); }
    void Pay(AdValue value) { Report({AdEvent::Paid, {}, {}, std::move(value), {}}); }

private:
    std::vector<std::string>& calls_;
};

class ScriptedConsentForm : public NetworkConsentForm {
public:
    explicit ScriptedConsentForm(std::vector<std::string>& calls) : calls_(calls) {}

    void Show(std::function<void(ConsentDismissal)> dismissed) override;
    // True from Show until Dismiss, as long as Show was given a callback that is not empty.
    bool showing() const { return dismissed_ != nullptr; }
    // The player answers (or the form fails): the status the service now holds, or an error.
    void Dismiss(ConsentDismissal dismissal);

private:
    std::vector<std::string>& calls_;
    std::function<void(ConsentDismissal)> dismissed_;
};

} // namespace engine::ads
