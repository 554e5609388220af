#pragma once

// How the house ads build their screens from the engine's UI objects: overlays on canvases of
// their own above the game that stay across scene loads, boxes, labels and buttons.

#include "platform/ads/house/house_ad_settings.h"
#include "platform/core/ref.h"
#include "platform/core/vec.h"
#include "platform/ui/text.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Button;
class Engine;
class Image;
class SceneObject;
struct Sprite;

namespace ads::house_ui {

// Sorting orders: banners above the game and its toasts, full-screen ads above everything.
inline constexpr int kBannerOrder = 1500;
inline constexpr int kFullScreenOrder = 2000;

SceneObject& Overlay(Engine& engine, std::string name, int sortingOrder);
// Takes an overlay off the screen now and destroys it at the end of the frame.
void Remove(Ref<SceneObject>& overlay);
// A rectangle of `size` whose pivot sits at `anchor` of its parent, moved by `position`.
SceneObject& Box(SceneObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size);
// A rectangle over the whole of its parent.
SceneObject& Cover(SceneObject& parent, std::string name);
Image& Paint(SceneObject& box, Color color, float radius = 0);
// The creative's picture as large as fits in `box`, centred on `centre` from `anchor`; none
// without a picture.
SceneObject* Picture(SceneObject& parent, Vec2 anchor, Vec2 centre, Vec2 box,
                     const std::shared_ptr<const Sprite>& sprite);
Text& Write(SceneObject& box, std::string text, float size, const HouseAdStyle& style,
            bool bold = false, TextAlign alignment = TextAlign::Center);
// A button whose object is named as its caption reads.
Button& CaptionButton(SceneObject& parent, const std::string& caption, Vec2 anchor, Vec2 position,
                      Vec2 size, Color color, const HouseAdStyle& style,
                      std::function<void()> onClick);
// The "Ad" mark every house ad carries.
void Badge(SceneObject& parent, Vec2 anchor, Vec2 position, float height,
           const HouseAdStyle& style);
// One label per line of `text`, `spacing` apart downwards from `position`.
void Lines(SceneObject& parent, const std::string& text, Vec2 anchor, Vec2 position, Vec2 lineSize,
           float spacing, float fontSize, const HouseAdStyle& style, TextAlign alignment);

} // namespace ads::house_ui
} // namespace engine
