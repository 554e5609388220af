/*
 * Builds the consent dialog and passes the player's choice to one callback, true for consent and
 * false for decline. The tree goes from overlay to dimming cover to dialog, and the title, body
 * lines and both buttons hang from the dialog. The buttons only report: nothing here takes the
 * dialog down or stores the answer, so both are left to the caller, who gets the root.
 */
#include "platform/ads/house/consent_dialog.h"

#include "platform/ads/house/house_ui.h"
#include "platform/core/scene_object.h"
#include "platform/ui/image.h"

namespace engine::ads {
namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Vec2 kDialogSize{880, 500};
constexpr float kDialogRadius = 28;
constexpr Vec2 kTitleSize{800, 64};
constexpr float kTitleFont = 44;
constexpr float kTitleY = -56;
constexpr Vec2 kLineSize{800, 40};
constexpr float kBodyFont = 28;
constexpr float kBodyY = 90;
constexpr float kBodySpacing = 42;
// Both answers share one size; 360 wide and placed at -200 and 200, they leave a gap of 40 between
// them.
constexpr Vec2 kAnswerSize{360, 100};
constexpr float kAnswerX = 200;
constexpr float kAnswerY = -160;

} // namespace

SceneObject& BuildConsentDialog(Engine& engine, const HouseConsentTexts& texts,
                                const HouseAdStyle& style, std::function<void(bool)> onAnswer) {
    SceneObject& root = house_ui::Overlay(engine, "HouseConsent", house_ui::kFullScreenOrder);
    SceneObject& dim = house_ui::Cover(root, "Dim");
    house_ui::Paint(dim, style.dim); // a raycast target: nothing below is hit
    SceneObject& dialog = house_ui::Box(dim, "Dialog", kCentre, {}, kDialogSize);
    house_ui::Paint(dialog, style.panel, kDialogRadius).outlineColor = style.panelEdge;
    house_ui::Write(house_ui::Box(dialog, "Title", {0.5f, 1}, {0, kTitleY}, kTitleSize),
                    texts.title, kTitleFont, style, true);
    house_ui::Lines(dialog, texts.body, kCentre, {0, kBodyY}, kLineSize, kBodySpacing, kBodyFont,
                    style, TextAlign::Center);
    // Each button holds its own copy of `onAnswer`, since moving it into the first would leave the
    // second with nothing to call.
    house_ui::CaptionButton(dialog, texts.decline, kCentre, {-kAnswerX, kAnswerY}, kAnswerSize,
                            style.button, style, [onAnswer] { onAnswer(false); });
    house_ui::CaptionButton(dialog, texts.consent, kCentre, {kAnswerX, kAnswerY}, kAnswerSize,
                            style.button, style, [onAnswer] { onAnswer(true); });
    return root;
}

} // namespace engine::ads
