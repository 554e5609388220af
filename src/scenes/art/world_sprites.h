#pragma once

// The world's drawings: terrain with a coloured top strip over a darker body, parallax hills
// and skylines, clouds, the sun or moon, decorations per theme, coins and a demo car.
// Units are metres.

#include "scenes/art/palette.h"

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

#include <memory>
#include <vector>

namespace art {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// `surface` runs left to right in the sprite's units; the body reaches down to `bottom`.
SpritePtr TerrainSprite(const std::vector<engine::Vec2>& surface, float bottom,
                        const Palette& palette);
// A band of hills (or a skyline, in the city, with lit windows by night) from x0 to x1, tops
// about `height` high.
SpritePtr BackdropSprite(Theme theme, engine::Color color, float x0, float x1, float height,
                         unsigned seed, bool night = false);
SpritePtr CloudSprite(const Palette& palette);
SpritePtr SunSprite(const Palette& palette);
SpritePtr DecorationSprite(Theme theme, const Palette& palette, unsigned variant);
SpritePtr CoinSprite();
SpritePtr CarBodySprite(engine::Color body);
SpritePtr WheelSprite();

// A vertical gradient from the sky's top colour to its bottom one.
std::shared_ptr<engine::Texture> SkyTexture(const Palette& palette);
// Soft cloud puffs that repeat sideways, for a scrolling layer.
std::shared_ptr<engine::Texture> CloudBandTexture(const Palette& palette);

} // namespace art
