/*
 * Small helpers that build UI objects out of the engine's components, so that screens share one
 * look. Place and Fill create a child with its RectTransform, Panel, Label and IconButton add
 * components to an existing object, and the larger pieces combine them. ClickSound and Shows
 * attach further listeners to a finished button.
 */
#include "scenes/ui/ui_kit.h"

#include "ads/banner_size.h"

#include "scenes/art/palette.h"
#include "scenes/art/world_sprites.h"

#include "platform/ui/rect_transform.h"

namespace scenes::ui {
namespace {

// Alpha 150 of 255 is about 59 percent, so the screen behind stays visible. The sandbox's pause
// menu writes out these two colours itself and does not follow a change here.
constexpr engine::Color kCoverColor{0, 0, 0, 150};
constexpr engine::Color kBoxColor{28, 32, 44, 240};

} // namespace

float BannerBand() {
    return static_cast<float>(BannerSize().height);
}

// One value serves as both anchors and the pivot, so the position runs from a point of the parent
// to the same point of the child. With the top right corner, {-24, -24} leaves a margin of 24 on
// both sides. As the anchors coincide, sizeDelta is the full size.
engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = parent.AddChild(std::move(name));
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

// The anchors span the whole parent, so a sizeDelta of zero means exactly the parent's size, and
// the child follows when the parent is resized.
engine::SceneObject& Fill(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& o = parent.AddChild(std::move(name));
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {};
    return o;
}

engine::Image& Panel(engine::SceneObject& o, engine::Color color, float radius) {
    auto& image = o.AddComponent<engine::Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

engine::Text& Label(engine::SceneObject& o, std::string text, float size, bool bold) {
    auto& label = o.AddComponent<engine::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.bold = bold;
    label.color = art::hud::kText;
    label.shadowColor = art::hud::kShadow;
    return label;
}

engine::Button& IconButton(engine::SceneObject& o, std::shared_ptr<const engine::Sprite> icon) {
    o.AddComponent<engine::Image>().sprite = std::move(icon);
    return o.AddComponent<engine::Button>();
}

// The object needs a RectTransform with a fixed size, as Place gives it; after Fill, sizeDelta is
// zero and so is the caption's box. Without a positive captionSize, a button 64 high gets a
// caption of 28.8.
engine::Button& TextButton(engine::SceneObject& o, engine::Color color, std::string caption,
                           float captionSize) {
    Panel(o, color, 20).outlineColor = art::hud::kPanelEdge;
    auto& button = o.AddComponent<engine::Button>();
    const engine::Vec2 size = o.GetComponent<engine::RectTransform>()->sizeDelta;
    Label(Place(o, "Text", kCentre, {}, size), std::move(caption),
          captionSize > 0 ? captionSize : size.y * 0.45f);
    return button;
}

engine::SceneObject& Cover(engine::SceneObject& parent, std::string name) {
    engine::SceneObject& cover = Fill(parent, std::move(name));
    cover.AddComponent<engine::Image>().color = kCoverColor;
    return cover;
}

engine::SceneObject& Box(engine::SceneObject& parent, engine::Vec2 size) {
    engine::SceneObject& box = Place(parent, "Box", kCentre, {}, size);
    Panel(box, kBoxColor, 28).outlineColor = art::hud::kPanelEdge;
    return box;
}

// Everything scales with the height except the two gaps of 12. At 200 by 64 the icon is 44.8 wide
// and starts at 9.6, the text starts at 66.4 and is 121.6 wide.
engine::Text& CoinBalance(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& pill = Place(parent, std::move(name), anchor, position, size);
    Panel(pill, art::hud::kPanel, size.y * 0.5f).outlineColor = art::hud::kPanelEdge;
    const float icon = size.y * 0.7f;
    Place(pill, "Coin Icon", kLeft, {size.y * 0.15f, 0}, {icon, icon})
        .AddComponent<engine::Image>()
        .sprite = art::CoinSprite();
    const float left = size.y * 0.15f + icon + 12;
    auto& coins = Label(Place(pill, "Coins", kLeft, {left, 0}, {size.x - left - 12, size.y}), "0",
                        size.y * 0.53f);
    coins.alignment = engine::TextAlign::Left;
    return coins;
}

// Each call adds another AudioSource and listener, so calling it twice on one button plays two
// sounds per click.
void ClickSound(engine::Button& button, std::shared_ptr<const engine::AudioClip> clip) {
    auto& sound = button.gameObject().AddComponent<engine::AudioSource>();
    sound.clip = std::move(clip);
    button.onClick.AddListener([ref = engine::Ref<engine::AudioSource>(sound)] {
        if (ref) {
            ref->Play();
        }
    });
}

// The state is fixed when the listener is added: a click sets it and does not toggle, so opening
// and closing take separate calls.
void Shows(engine::Button& button, engine::SceneObject& target, bool shown) {
    button.onClick.AddListener([ref = engine::Ref<engine::SceneObject>(target), shown] {
        if (ref) {
            ref->SetActive(shown);
        }
    });
}

} // namespace scenes::ui
