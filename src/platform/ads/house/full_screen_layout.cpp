/*
 * Lays out an interstitial or rewarded ad and hands back pointers to the parts that change while
 * it runs. Everything hangs from a backdrop that covers the overlay: the picture left of the
 * centre, a column of texts and the action button right of it, the badge and close button in the
 * upper corners. This code only sets the starting state; FullScreenAdView takes the parts and
 * later shows the close button, fills the progress bar and moves the picture. The parts belong to
 * the tree under `root`, so they are of use only while that tree exists.
 */
#include "platform/ads/house/full_screen_layout.h"

#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace engine::ads {
namespace {

constexpr const char* kClose = "Close";
constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kPictureSize{520, 320};
// Centred at -300 and 520 wide, the picture spans -560 to -40, which leaves 60 before the texts at
// 20.
constexpr Vec2 kPicturePosition{-300, 40};
constexpr float kColumnLeft = 20; // left edge of the texts, from the centre
constexpr Vec2 kTextSize{600, 70};
constexpr float kHeadlineSize = 54;
constexpr float kHeadlineY = 170;
constexpr float kBodySize = 30;
constexpr float kBodyY = 95;
constexpr float kBodySpacing = 42;
constexpr Vec2 kActionSize{340, 100};
constexpr float kActionY = -130;
constexpr Vec2 kCloseSize{200, 90};
constexpr Vec2 kCornerMargin{24, 24};
constexpr float kBadgeHeight = 40;
constexpr float kCountdownSize = 34;
constexpr Vec2 kProgressSize{900, 18};
constexpr float kProgressY = 44;

Image& ProgressBar(SceneObject& backdrop, const HouseAdStyle& style) {
    SceneObject& bar =
        house_ui::Box(backdrop, "Progress", {0.5f, 0}, {0, kProgressY}, kProgressSize);
    // A radius of half the height, 9 for a bar 18 high, makes the ends round.
    house_ui::Paint(bar, style.progressEmpty, kProgressSize.y * 0.5f);
    Image& fill = house_ui::Paint(house_ui::Cover(bar, "Watched"), style.progress);
    // A filled image is drawn only up to `fillAmount`, so progress needs no resizing. It starts
    // empty, and the view raises it towards 1.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Horizontal;
    fill.fillAmount = 0;
    return fill;
}

} // namespace

FullScreenParts BuildFullScreenAd(Engine& engine, AdFormat format, const HouseCreative& creative,
                                  const HouseAdStyle& style, std::function<void()> onClose,
                                  std::function<void()> onClick) {
    // Any format other than Rewarded gets the interstitial layout.
    const bool rewarded = format == AdFormat::Rewarded;
    FullScreenParts parts;
    parts.root = &house_ui::Overlay(engine, rewarded ? "HouseRewarded" : "HouseInterstitial",
                                    house_ui::kFullScreenOrder);
    SceneObject& backdrop = house_ui::Cover(*parts.root, "Backdrop");
    house_ui::Paint(backdrop, creative.background); // a raycast target: nothing below is hit

    // Picture can return null, and `parts.picture` then stays null; the view checks for that
    // before it moves anything.
    if (SceneObject* picture = house_ui::Picture(backdrop, kCentre, kPicturePosition, kPictureSize,
                                                 creative.picture)) {
        parts.picture = picture->GetComponent<RectTransform>();
    }

    // Positions here are centres, so half the width is added to line up left edges: 20 + 300 = 320
    // for the texts, 20 + 170 = 190 for the button below.
    const float textCentre = kColumnLeft + kTextSize.x * 0.5f;
    house_ui::Write(
        house_ui::Box(backdrop, "Headline", kCentre, {textCentre, kHeadlineY}, kTextSize),
        creative.headline, kHeadlineSize, style, true, TextAlign::Left);
    house_ui::Lines(backdrop, creative.body, kCentre, {textCentre, kBodyY}, kTextSize, kBodySpacing,
                    kBodySize, style, TextAlign::Left);
    house_ui::CaptionButton(backdrop, creative.callToAction, kCentre,
                            {kColumnLeft + kActionSize.x * 0.5f, kActionY}, kActionSize,
                            creative.accent, style, std::move(onClick));

    house_ui::Badge(backdrop, {0, 1}, {kCornerMargin.x, -kCornerMargin.y}, kBadgeHeight, style);
    const Vec2 corner{-kCornerMargin.x, -kCornerMargin.y};
    // The button is built along with the rest; hiding it until its wait is over is the view's
    // work, done through `parts.close`.
    parts.close = &house_ui::CaptionButton(backdrop, kClose, {1, 1}, corner, kCloseSize,
                                           style.closeButton, style, std::move(onClose))
                       .gameObject();
    // The countdown sits where the close button will be; a rewarded ad's runs along the top.
    SceneObject& countdown = rewarded
                                 ? house_ui::Box(backdrop, "Countdown", {0.5f, 1},
                                                 {0, -kCornerMargin.y}, {kTextSize.x, kCloseSize.y})
                                 : house_ui::Box(backdrop, "Countdown", {1, 1}, corner, kCloseSize);
    // Starts blank because the view writes the text from its first update on.
    parts.countdown = &house_ui::Write(countdown, "", kCountdownSize, style, true);
    // For an interstitial `progress` stays null, so the view must be given a watch time of 0 with
    // this layout.
    if (rewarded) {
        parts.progress = &ProgressBar(backdrop, style);
    }
    return parts;
}

} // namespace engine::ads
