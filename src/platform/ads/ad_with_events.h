#pragma once

// What banner, full-screen and native ads share: the network's ad behind them, the events
// every ad raises, and Destroy, after which the network's ad is gone and nothing more is heard.

#include "platform/ads/ad_network.h"
#include "platform/ads/ad_object.h"
#include "platform/core/event.h"

#include <memory>

namespace engine::ads {

class AdWithEvents : public AdObject, private AdSink {
public:
    ~AdWithEvents() override;

    void Destroy() { network_.reset(); }

    Event<const AdValue&> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;

protected:
    AdWithEvents(MobileAds& sdk, std::unique_ptr<NetworkAd> network);

    // None once destroyed.
    template <class T> T* network() const { return static_cast<T*>(network_.get()); }
    // The events of this kind of ad beyond the shared ones.
    virtual void DispatchOwn(const AdReport&) {}

private:
    void Detach() override { network_.reset(); }
    void Report(AdReport report) override;
    void Dispatch(const AdReport& report);

    std::unique_ptr<NetworkAd> network_;
};

} // namespace engine::ads
