/*
 * Keeps one banner strip in step with two things that arrive in any order: the loaded creative and
 * the game's wish to show it. Load gets its outcome from the network at once and Answer receives
 * it after the latency, replacing the strip on success. Show and Hide only record the wish, and
 * Display applies it once a strip exists.
 */
#include "platform/ads/house/house_banner.h"

#include "platform/ads/house/banner_strip.h"
#include "platform/ads/house/house_ad_network.h"
#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"

namespace engine::ads {

HouseBanner::HouseBanner(HouseAdNetwork& network, BannerPlacement placement)
    : network_(network), placement_(std::move(placement)) {}

HouseBanner::~HouseBanner() {
    house_ui::Remove(strip_);
}

void HouseBanner::Load(const AdRequest&) {
    network_.AfterLatency(
        [self = Ref<HouseBanner>(this), served = network_.Serve(placement_.unitId)] {
            if (self) {
                self->Answer(served);
            }
        });
}

void HouseBanner::Show() {
    shown_ = true;
    Display();
}

void HouseBanner::Hide() {
    shown_ = false;
    Display();
}

void HouseBanner::Answer(const Served& served) {
    if (served.error) {
        Report({AdEvent::FailedToLoad, {}, *served.error, {}, {}});
        return; // a strip already loaded stays
    }
    house_ui::Remove(strip_);
    const std::string link = served.creative->link;
    strip_ = &BuildBannerStrip(network_.engine(), placement_, *served.creative,
                               network_.settings().style, [self = Ref<HouseBanner>(this), link] {
                                   if (self) {
                                       self->Report(AdEvent::Clicked);
                                       self->network_.OpenLink(link);
                                   }
                               });
    seen_ = false;
    // Loaded is reported before Display, so that the game hears of it ahead of the impression.
    Report({AdEvent::Loaded, served.responseInfo, {}, {}, {}});
    Display();
}

void HouseBanner::Display() {
    if (!strip_) {
        return;
    }
    strip_->SetActive(shown_);
    // Hiding and showing the same creative again does not count twice; Answer clears `seen_` for
    // the next one.
    if (shown_ && !seen_) {
        seen_ = true;
        Report(AdEvent::ImpressionRecorded);
    }
}

} // namespace engine::ads
