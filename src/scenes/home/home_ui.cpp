/*
 * Holds the building blocks the home menus share: functions that place an object under a parent,
 * dress it and return the component the caller still has to wire. Some callers look up children by
 * name, so names such as "Icon" are part of what these functions promise. Dialog is the base of
 * the pop-ups and yields two objects, a panel to fill and a root to show or hide. MenuBackdrop
 * stands apart, as it puts a camera and sprites into the scene itself.
 */
#include "scenes/home/home_ui.h"

#include "scenes/art/shapes.h"
#include "scenes/art/world_sprites.h"
#include "scenes/menus/menu_kit.h"

#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/ui/image.h"
#include "platform/ui/modal.h"

namespace scenes::home {
namespace {

using engine::SceneObject;

constexpr float kCameraDistance = 15;
constexpr int kBackdropOrder = -60;
constexpr float kLandLeft = -60;
constexpr float kLandRight = 60;

void Drawing(engine::Scene& scene, std::string name, engine::Vec3 at, art::SpritePtr sprite,
             int order, engine::Vec2 scale = {1, 1}) {
    SceneObject& o = scene.CreateObject(std::move(name));
    o.localPosition = at;
    o.localScale = scale;
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
}

} // namespace

// Uses the daytime countryside whatever track is current. Depth and sorting order agree: the sun
// at z 60 has order -70, the far hills at 30 have -60 and the near hills at 10 have -55, so nearer
// layers cover farther ones.
void MenuBackdrop(engine::Scene& scene) {
    const art::Palette& palette = art::PaletteFor(art::Theme::Countryside, false);
    SceneObject& eye = scene.CreateObject("Main Camera");
    eye.tag = engine::kMainCameraTag;
    eye.localPosition = {0, 2, -kCameraDistance};
    eye.AddComponent<engine::Camera>().backgroundColor = palette.skyBottom;
    Drawing(scene, "Sun", {14, 9, 60}, art::SunSprite(palette), kBackdropOrder - 10, {3, 3});
    Drawing(
        scene, "Far Hills", {0, -3, 30},
        art::BackdropSprite(art::Theme::Countryside, palette.far, kLandLeft, kLandRight, 10, 11),
        kBackdropOrder);
    Drawing(
        scene, "Near Hills", {0, -4, 10},
        art::BackdropSprite(art::Theme::Countryside, palette.near, kLandLeft, kLandRight, 5, 23),
        kBackdropOrder + 5);
}

// Sets the caller's pointer to the canvas's navigator; its value beforehand does not matter.
SceneObject& MenuCanvas(engine::Scene& scene, engine::FocusNavigator*& navigator) {
    SceneObject& canvas = menu::MenuCanvas(scene, "Menu");
    navigator = &menu::Navigator(canvas);
    return canvas;
}

engine::Text& Title(SceneObject& parent, std::string text, engine::Vec2 anchor,
                    engine::Vec2 position, float width) {
    auto& label = ui::Label(ui::Place(parent, "Title", anchor, position, {width, 64}), text, 44);
    return label;
}

engine::Button& IconButton(SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, std::shared_ptr<const engine::Sprite> icon) {
    SceneObject& o = ui::Place(parent, std::move(name), anchor, position, {kThumb, kThumb});
    // A radius of half the side turns the square into a circle.
    ui::Panel(o, art::hud::kPanel, kThumb * 0.5f).outlineColor = art::hud::kPanelEdge;
    auto& button = o.AddComponent<engine::Button>();
    auto& picture = ui::Place(o, "Icon", ui::kCentre, {}, {kThumb * 0.62f, kThumb * 0.62f})
                        .AddComponent<engine::Image>();
    picture.sprite = std::move(icon);
    // The icon covers the middle of the button and would otherwise take the taps there.
    picture.raycastTarget = false;
    return button;
}

engine::Button& CaptionButton(SceneObject& parent, std::string caption, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color) {
    // The caption doubles as the object's name, so changing a caption also changes what FindChild
    // must look for. It is copied here and moved only on the next line.
    SceneObject& o = ui::Place(parent, caption, anchor, position, size);
    engine::Button& button = ui::TextButton(o, color, std::move(caption));
    // The text grows with the button up to a limit: a height of 84 gives about 35.3, while 100
    // would give 42 and is held at 38.
    o.FindChild("Text")->GetComponent<engine::Text>()->fontSize = std::min(size.y * 0.42f, 38.0f);
    return button;
}

// The whole row is the switch: the toggle sits on it, and box and check mark let taps through. The
// label starts at 96, which is 20 past the box's right edge at 76, and its width of width - 110
// leaves 14 free on the right.
engine::Toggle& SwitchRow(SceneObject& parent, std::string caption, engine::Vec2 anchor,
                          engine::Vec2 position, float width) {
    constexpr engine::Color kBoxColor{255, 255, 255, 50};
    SceneObject& row = ui::Place(parent, caption, anchor, position, {width, 88});
    ui::Panel(row, kCardColor, 20).outlineColor = art::hud::kPanelEdge;
    auto& toggle = row.AddComponent<engine::Toggle>();
    SceneObject& box = ui::Place(row, "Box", ui::kLeft, {16, 0}, {60, 60});
    ui::Panel(box, kBoxColor, 12).raycastTarget = false;
    SceneObject& mark = ui::Place(box, "Check", ui::kCentre, {}, {40, 40});
    ui::Panel(mark, art::hud::kGas, 8).raycastTarget = false;
    toggle.graphic = mark;
    auto& label = ui::Label(ui::Place(row, "Text", ui::kLeft, {96, 0}, {width - 110, 60}),
                            std::move(caption), 30);
    label.alignment = engine::TextAlign::Left;
    return toggle;
}

// Shows "0" until the component that receives the returned text writes the balance. The number
// starts at 76, which is 12 past the coin's right edge at 64.
engine::Text& WalletLabel(SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position) {
    SceneObject& panel = ui::Place(parent, "Wallet", anchor, position, {250, kThumb * 0.8f});
    ui::Panel(panel, art::hud::kPanel, 38).outlineColor = art::hud::kPanelEdge;
    ui::Place(panel, "Coin Icon", ui::kLeft, {12, 0}, {52, 52})
        .AddComponent<engine::Image>()
        .sprite = art::CoinSprite();
    auto& coins = ui::Label(ui::Place(panel, "Coins", ui::kLeft, {76, 0}, {164, 60}), "0", 36);
    coins.alignment = engine::TextAlign::Left;
    return coins;
}

// The root covers the canvas, dims it and carries the Modal; the returned panel holds the
// contents. It is hidden at once and can be filled in that state, so callers must activate the
// root, not the panel. With a band of 100 the panel sits 50 below the middle.
SceneObject& Dialog(SceneObject& canvas, std::string name, engine::Vec2 size, SceneObject*& root) {
    root = &ui::Fill(canvas, std::move(name));
    root->AddComponent<engine::Modal>();
    ui::Panel(*root, kDim, 0);
    // Centred in what the banner's band leaves of the screen.
    SceneObject& panel =
        ui::Place(*root, "Panel", ui::kCentre, {0, -ui::BannerBand() * 0.5f}, size);
    ui::Panel(panel, {28, 34, 46, 245}, 28).outlineColor = art::hud::kPanelEdge;
    root->SetActive(false);
    return panel;
}

CoinsDialog NotEnoughCoins(SceneObject& canvas, std::string name) {
    SceneObject* root = nullptr;
    SceneObject& panel = Dialog(canvas, std::move(name), {760, 360}, root);
    Title(panel, "Not Enough Coins", ui::kTop, {0, -28}, 700);
    ui::Label(ui::Place(panel, "Where", ui::kTop, {0, -120}, {700, 44}),
              "Coins come from the races.", 30, false);
    auto& ok =
        CaptionButton(panel, "OK", ui::kBottom, {0, 36}, {260, kButtonHeight}, art::hud::kGas);
    // OK only hides the dialog; showing it is up to whoever holds the returned root. The button is
    // returned too, so that the back key can use it.
    ok.onClick.AddListener([ref = engine::Ref<SceneObject>(*root)] {
        if (ref) {
            ref->SetActive(false);
        }
    });
    return {*root, ok};
}

// Covers the full canvas and starts visible; callers shrink or hide it as they need.
SceneObject& Page(SceneObject& canvas, std::string name) {
    return ui::Fill(canvas, std::move(name));
}

} // namespace scenes::home
