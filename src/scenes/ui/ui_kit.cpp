#include "scenes/ui/ui_kit.h"

#include "scenes/art/palette.h"

#include "platform/ui/rect_transform.h"

namespace scenes::ui {

engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size) {
    engine::SceneObject& o = parent.AddChild(std::move(name));
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return o;
}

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

engine::Button& TextButton(engine::SceneObject& o, engine::Color color, std::string caption) {
    Panel(o, color, 20).outlineColor = art::hud::kPanelEdge;
    auto& button = o.AddComponent<engine::Button>();
    const engine::Vec2 size = o.GetComponent<engine::RectTransform>()->sizeDelta;
    Label(Place(o, "Text", kCentre, {}, size), std::move(caption), size.y * 0.45f);
    return button;
}

} // namespace scenes::ui
