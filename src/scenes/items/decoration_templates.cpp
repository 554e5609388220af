/*
 * Builds the trackside decorations out of sprites and small animating components, and wraps the
 * builders as named templates. A moving part is a child object of its own, so its component sits
 * on that child and leaves the root, and whatever is drawn on it, alone. The windmill and the lamp
 * use negative sorting orders, while the stars keep the default order of DrawingChild.
 */
#include "scenes/items/decoration_templates.h"

#include "scenes/items/item_names.h"
#include "scenes/items/item_parts.h"
#include "scenes/items/item_sprites.h"
#include "track/scale_effect.h"
#include "track/y.h"
#include "track/z.h"

#include "scenes/art/shapes.h"

namespace scenes::items {
namespace {

constexpr int kBehindOrder = -3;
constexpr float kMastHeight = 5;
constexpr float kStarHeight = 3;
constexpr float kRotorRate = 90;
constexpr float kGlowSwell = 0.15f;
constexpr engine::Color kMast{235, 230, 220, 255};
constexpr engine::Color kRotor{250, 250, 245, 255};
constexpr engine::Color kStarDay{255, 200, 40, 255};
constexpr engine::Color kStarNight{170, 220, 255, 255};

// The outline stands on the origin and tapers from 0.7 wide at the foot to 0.24 at the top, so the
// root's position is the point where the mast meets the ground.
std::shared_ptr<engine::Sprite> Mast() {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Mast";
    s->shapes.push_back(
        art::Polygon({{-0.35f, 0}, {0.35f, 0}, {0.12f, kMastHeight}, {-0.12f, kMastHeight}}, kMast,
                     art::Darker(kMast, 0.4f), 0.04f));
    return s;
}

} // namespace

void BuildWindmill(engine::SceneObject& root) {
    Draw(root, Mast(), kBehindOrder);
    // The rotor's centre sits on the mast's top, since both use kMastHeight. Its order is -3 + 1 =
    // -2, which draws it over the mast.
    engine::SceneObject& rotor =
        DrawingChild(root, "Rotor", RotorSprite(kRotor), {0, kMastHeight}, kBehindOrder + 1);
    rotor.AddComponent<Z>().multiple = kRotorRate;
}

void BuildLamp(engine::SceneObject& root) {
    Draw(root, LampSprite(), kBehindOrder);
    // One order above the post, as with the rotor, so the glow is drawn over the lamp head.
    engine::SceneObject& glow =
        DrawingChild(root, "Glow", GlowSprite(), {0, kLampHeight}, kBehindOrder + 1);
    glow.AddComponent<Scale_Effect>().Value = kGlowSwell;
}

void BuildSpinningStar(engine::SceneObject& root) {
    DrawingChild(root, "Star", StarSprite(kStarDay), {0, kStarHeight}).AddComponent<Y>();
}

void BuildPulsingStar(engine::SceneObject& root) {
    // Unlike the lamp's glow, the star keeps the component's default `Value`.
    DrawingChild(root, "Star", StarSprite(kStarNight), {0, kStarHeight})
        .AddComponent<Scale_Effect>();
}

engine::Template WindmillTemplate() {
    return {kWindmill, BuildWindmill};
}

engine::Template LampTemplate() {
    return {kLamp, BuildLamp};
}

engine::Template SpinningStarTemplate() {
    return {kSpinningStar, BuildSpinningStar};
}

engine::Template PulsingStarTemplate() {
    return {kPulsingStar, BuildPulsingStar};
}

} // namespace scenes::items
