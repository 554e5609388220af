#pragma once

// The banner the game asks for: a strip along the top edge, the whole width of the screen.
// The menus keep a band of its height free, so it never covers a control.

#include "platform/ads/ad_types.h"

inline constexpr engine::ads::AdPosition kBannerPosition = engine::ads::AdPosition::Top;

inline engine::ads::AdSize BannerSize() {
    return engine::ads::AdSize::AnchoredAdaptiveLandscape(engine::ads::AdSize::kFullWidth);
}
