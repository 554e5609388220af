#include "platform/ads/ad_types.h"

#include <algorithm>
#include <cmath>

namespace engine::ads {
namespace {

// The screen width a full-width banner is sized for: the canvas's reference width.
constexpr int kReferenceWidth = 1280;
constexpr float kHeightPerWidth = 1.0f / 18.0f;
constexpr int kShortestHeight = 50;
constexpr int kTallestHeight = 90;

} // namespace

std::string AdError::ToString() const {
    return "code " + std::to_string(code) + ": " + message;
}

std::string ResponseInfo::ToString() const {
    return "response " + responseId + " from " + adapterName;
}

AdSize AdSize::AnchoredAdaptiveLandscape(int width) {
    const int span = width == kFullWidth ? kReferenceWidth : width;
    const int height = static_cast<int>(std::lround(static_cast<float>(span) * kHeightPerWidth));
    return {width, std::clamp(height, kShortestHeight, kTallestHeight)};
}

} // namespace engine::ads
