/*
 * Builds a house banner as a tree of scene objects: an overlay canvas at the root, a strip
 * anchored to the screen edge, and the picture, texts, button and badge as the strip's children.
 * Heights and text sizes are shares of the placement's height, while margins and the text and
 * button widths are fixed. The caller gets the overlay root, not the strip.
 */
#include "platform/ads/house/banner_strip.h"

#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::ads {
namespace {

constexpr float kMargin = 12;
constexpr float kPictureWidthPerHeight = 1.6f;
constexpr float kPictureShare = 0.8f; // of the strip's height
constexpr float kHeadlineShare = 0.34f;
constexpr float kBodyShare = 0.24f;
constexpr float kButtonShare = 0.74f;
constexpr float kButtonWidth = 220;
constexpr float kTextWidth = 640;
constexpr float kBadgeShare = 0.3f;

// Without a line break, find returns npos and substr then gives the whole text.
std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

} // namespace

SceneObject& BuildBannerStrip(Engine& engine, const BannerPlacement& placement,
                              const HouseCreative& creative, const HouseAdStyle& style,
                              std::function<void()> onClick) {
    SceneObject& root = house_ui::Overlay(engine, "HouseBanner", house_ui::kBannerOrder);
    root.GetComponent<Canvas>()->keyNavigation =
        false; // tapped only, never pressed by a menu's keys
    // Serves as the vertical anchor: 1 is the top of the canvas, 0 the bottom.
    const float edge = placement.position == AdPosition::Top ? 1.0f : 0.0f;
    const float height = static_cast<float>(placement.size.height);
    SceneObject& strip = house_ui::Box(root, "Banner", {0.5f, edge}, {},
                                       {static_cast<float>(placement.size.width), height});
    // A full-width size carries -1 as its width, which is no length to draw. Anchoring from 0 to 1
    // stretches the strip across its parent, and a sizeDelta of 0 then adds nothing to that width.
    if (placement.size.fullWidth()) {
        auto& rect = *strip.GetComponent<RectTransform>();
        rect.anchorMin = {0, edge};
        rect.anchorMax = {1, edge};
        rect.sizeDelta = {0, height};
    }
    house_ui::Paint(strip, creative.background).outlineColor = style.panelEdge;

    // At a height of 50 the picture is 40 high and 64 wide. Its x is 12 + 32 = 44, the middle of a
    // picture that begins one margin in, and the texts start at 24 + 64 = 88, one margin past it.
    const float pictureHeight = height * kPictureShare;
    const float pictureWidth = pictureHeight * kPictureWidthPerHeight;
    house_ui::Picture(strip, {0, 0.5f}, {kMargin + pictureWidth * 0.5f, 0},
                      {pictureWidth, pictureHeight}, creative.picture);

    const float textLeft = kMargin * 2 + pictureWidth;
    // The vertical offsets count from the strip's middle: the headline goes above it, the body
    // below.
    SceneObject& headline = house_ui::Box(strip, "Headline", {0, 0.5f}, {textLeft, height * 0.18f},
                                          {kTextWidth, height * 0.42f});
    house_ui::Write(headline, creative.headline, height * kHeadlineShare, style, true,
                    TextAlign::Left);
    SceneObject& body = house_ui::Box(strip, "Body", {0, 0.5f}, {textLeft, -height * 0.22f},
                                      {kTextWidth, height * 0.34f});
    house_ui::Write(body, FirstLine(creative.body), height * kBodyShare, style, false,
                    TextAlign::Left);

    // The click handler goes to this button alone; it is moved, so it can't be used again further
    // down.
    house_ui::CaptionButton(strip, creative.callToAction, {1, 0.5f}, {-kMargin, 0},
                            {kButtonWidth, height * kButtonShare}, creative.accent, style,
                            std::move(onClick));
    house_ui::Badge(strip, {0, 1}, {kMargin * 0.5f, -kMargin * 0.5f}, height * kBadgeShare, style);
    return root;
}

} // namespace engine::ads
