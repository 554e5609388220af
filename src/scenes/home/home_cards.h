#pragma once

// The cards of the home screen and the card lists: a picture of the level or car, its name,
// and under it the best distance or the lock and price. The whole card is the button.

#include "menus/map_selector.h"

#include "platform/core/scene_object.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"

#include <memory>
#include <string>

namespace scenes::home {

inline constexpr engine::Vec2 kLevelCardSize{280, 200};
inline constexpr engine::Vec2 kCarCardSize{360, 200};
// Under a card's picture: its name, and its best distance or price.
inline constexpr float kCardTextHeight = 88;

struct Card {
    engine::SceneObject& object;
    engine::Button& button;
    MapSelector::Item item; // its labels and lock, for a selector to show
};

// A card named `name` at `at` (from the top left of `parent`) of `size`, its picture in a
// `pictureSize` rectangle at its top.
Card MakeCard(engine::SceneObject& parent, std::string name, engine::Vec2 at, engine::Vec2 size,
              std::shared_ptr<const engine::Sprite> picture, engine::Vec2 pictureSize);

} // namespace scenes::home
