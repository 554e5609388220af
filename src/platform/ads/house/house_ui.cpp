/*
 * Builds the house ads' screens from scene objects, with images, texts and buttons on them.
 * Overlay makes the root that a screen hangs from, and Remove takes it down. Box places a
 * rectangle, and Cover, Picture, CaptionButton, Badge and Lines all start from it, adding colour
 * through Paint and labels through Write where they need them.
 */
#include "platform/ads/house/house_ui.h"

#include "platform/core/engine.h"
#include "platform/render/sdl/sprite_geometry_cache.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <sstream>

namespace engine::ads::house_ui {
namespace {

constexpr const char* kBadgeText = "Ad";
// A badge 20 units high is 36 wide.
constexpr float kBadgeWidthPerHeight = 1.8f;
constexpr float kButtonRadius = 18;
constexpr float kButtonFontShare = 0.42f; // of the button's height
// A bold caption's letters are about this wide for their size; a long caption gets smaller
// so that it stays inside its button.
constexpr float kBoldLetterWidth = 0.64f;
// The share of the button's width that a caption may fill, which leaves a margin at both sides.
constexpr float kCaptionWidthShare = 0.86f;
constexpr float kBadgeFontShare = 0.62f;

} // namespace

SceneObject& Overlay(Engine& engine, std::string name, int sortingOrder) {
    SceneObject& root = engine.activeScene().CreateObject(std::move(name));
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    engine.DontDestroyOnLoad(root);
    return root;
}

// An empty Ref, or one whose object is already gone, is accepted, so owners can call this from a
// destructor whether or not anything is on screen.
void Remove(Ref<SceneObject>& overlay) {
    if (SceneObject* object = overlay.get()) {
        // Hidden first, because the object lives on until the end of the frame and could still be
        // drawn or pressed.
        object->SetActive(false);
        object->engine().Destroy(*object);
    }
    overlay = nullptr;
}

SceneObject& Box(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& box = parent.AddChild(std::move(name));
    auto& rect = box.AddComponent<RectTransform>();
    // Anchor and pivot are the same point: with anchor {1, 1} and position {-10, -10}, the box's
    // top right corner sits 10 units in from its parent's.
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return box;
}

SceneObject& Cover(SceneObject& parent, std::string name) {
    SceneObject& box = Box(parent, std::move(name), {0.5f, 0.5f}, {}, {});
    auto& rect = *box.GetComponent<RectTransform>();
    // Spreading the anchors to the parent's corners makes the box follow the parent's size; the
    // zero size from Box then means no margin.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return box;
}

Image& Paint(SceneObject& box, Color color, float radius) {
    auto& image = box.AddComponent<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

SceneObject* Picture(SceneObject& parent, Vec2 anchor, Vec2 centre, Vec2 box,
                     const std::shared_ptr<const Sprite>& sprite) {
    if (sprite == nullptr || sprite->shapes.empty()) {
        return nullptr;
    }
    // An image spreads one sprite unit over its rectangle: a square rectangle of `scale`
    // draws the sprite `scale` canvas units to the metre.
    SpriteGeometryCache geometry;
    const SpriteBounds bounds = geometry.Bounds(sprite);
    const Vec2 size = bounds.max - bounds.min;
    // The smaller ratio keeps the whole sprite inside the box: a sprite of 2 by 4 in a box of 100
    // by 120 gives min(50, 30) = 30, so it is drawn 60 by 120.
    const float scale = std::min(box.x / size.x, box.y / size.y);
    const Vec2 middle = (bounds.min + bounds.max) * 0.5f;
    // The shapes need not lie around the sprite's origin, so the rectangle is moved back by their
    // scaled middle: a middle of {0.5, 0} at scale 30 shifts it 15 units left.
    SceneObject& picture = Box(parent, "Picture", anchor, centre - middle * scale, {scale, scale});
    // Box made the pivot equal to the anchor, but the position was worked out for the rectangle's
    // centre.
    picture.GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};
    picture.AddComponent<Image>().sprite = sprite;
    return &picture;
}

Text& Write(SceneObject& box, std::string text, float size, const HouseAdStyle& style, bool bold,
            TextAlign alignment) {
    auto& label = box.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.bold = bold;
    label.alignment = alignment;
    label.color = style.text;
    label.shadowColor = style.shadow;
    return label;
}

Button& CaptionButton(SceneObject& parent, const std::string& caption, Vec2 anchor, Vec2 position,
                      Vec2 size, Color color, const HouseAdStyle& style,
                      std::function<void()> onClick) {
    SceneObject& box = Box(parent, caption, anchor, position, size);
    Paint(box, color, kButtonRadius).outlineColor = style.panelEdge;
    // An empty caption counts as one letter, so the division below never meets zero.
    const float letters = static_cast<float>(std::max<size_t>(caption.size(), 1));
    // On a button of 200 by 60, ten letters would fit at 172 / 6.4 = 26.9, so the height's share
    // of 25.2 decides; twenty letters fit only at 13.4, and that is used.
    const float fits = size.x * kCaptionWidthShare / (letters * kBoldLetterWidth);
    Write(Cover(box, "Text"), caption, std::min(size.y * kButtonFontShare, fits), style, true);
    auto& button = box.AddComponent<Button>();
    button.onClick.AddListener(std::move(onClick));
    return button;
}

void Badge(SceneObject& parent, Vec2 anchor, Vec2 position, float height,
           const HouseAdStyle& style) {
    SceneObject& box =
        Box(parent, "Badge", anchor, position, {height * kBadgeWidthPerHeight, height});
    Paint(box, style.badge, height * 0.25f).raycastTarget = false;
    Text& mark = Write(Cover(box, "Text"), kBadgeText, height * kBadgeFontShare, style, true);
    mark.color = style.badgeText;
    mark.shadowColor = {0, 0, 0, 0};
}

void Lines(SceneObject& parent, const std::string& text, Vec2 anchor, Vec2 position, Vec2 lineSize,
           float spacing, float fontSize, const HouseAdStyle& style, TextAlign alignment) {
    std::istringstream lines(text);
    std::string line;
    // An empty line still gets a label and keeps its place in the spacing, while an empty text
    // makes no label and a newline at the very end adds none.
    for (int i = 0; std::getline(lines, line); ++i) {
        SceneObject& box =
            Box(parent, "Line " + std::to_string(i + 1), anchor,
                {position.x, position.y - spacing * static_cast<float>(i)}, lineSize);
        Write(box, line, fontSize, style, false, alignment);
    }
}

} // namespace engine::ads::house_ui
