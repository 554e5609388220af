/*
 * Counts a native ad's single impression and makes the game's views open its link. RegisterView
 * hooks each new view that takes pointers to Clicked, through the view's own Button or one it
 * adds. The destructor takes off the added buttons and leaves the game's own in place.
 */
#include "platform/ads/house/house_native_ad.h"

#include "platform/ads/house/house_ad_network.h"
#include "platform/core/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

#include <algorithm>

namespace engine::ads {
namespace {

bool TakesPointers(const SceneObject& view) {
    const auto* graphic = view.GetComponent<Graphic>();
    return graphic != nullptr && graphic->raycastTarget;
}

} // namespace

HouseNativeAd::HouseNativeAd(HouseAdNetwork& network, const HouseCreative& creative)
    : network_(network), creative_(creative) {}

HouseNativeAd::~HouseNativeAd() {
    for (Ref<Button>& button : added_) {
        if (button) {
            button->engine().Destroy(*button);
        }
    }
}

void HouseNativeAd::RegisterView(NativeView, SceneObject& view) {
    if (!seen_) {
        seen_ = true;
        Report(AdEvent::ImpressionRecorded);
    }
    const bool known = std::find(views_.begin(), views_.end(), &view) != views_.end();
    // A view registered under two roles gets one listener, so one press is one click. A view that
    // takes no pointers is not remembered, so it can be registered again once it does.
    if (known || !TakesPointers(view)) {
        return;
    }
    views_.emplace_back(view);
    Button* button = view.GetComponent<Button>();
    if (button == nullptr) {
        button = &view.AddComponent<Button>();
        added_.emplace_back(button);
    }
    button->onClick.AddListener([self = Ref<HouseNativeAd>(this)] {
        if (self) {
            self->Clicked();
        }
    });
}

void HouseNativeAd::Clicked() {
    Report(AdEvent::Clicked);
    network_.OpenLink(creative_.link);
}

} // namespace engine::ads
