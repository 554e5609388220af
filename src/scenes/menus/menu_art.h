#pragma once

// The menus' drawings: the padlock of locked items, arrows, button faces, the bands of hills
// that scroll behind the menus, a picture of each track's theme and of each car as it races.
// Pictures for UI images lie in the unit square (-0.5 to 0.5) that an image stretches over
// its rectangle.

#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

#include <memory>

namespace art {

using SpriteRef = std::shared_ptr<const engine::Sprite>;

SpriteRef PadlockSprite();
SpriteRef ArrowSprite(bool pointsLeft);
// A rounded face for a button of `size` canvas units, its corners round however it stretches.
SpriteRef ButtonFaceSprite(engine::Vec2 size, engine::Color fill, engine::Color edge);
// Hills that repeat sideways, opaque below their ridge and clear above it.
std::shared_ptr<engine::Texture> HillBandTexture(engine::Color color, unsigned seed);
// A landscape of the theme: hills, the sun or moon, ground and decorations, for an image
// `aspect` times as wide as tall, over the theme's sky (SkyTexture).
SpriteRef ThemePictureSprite(Theme theme, bool night, float aspect);
// The car side on, body, driver and wheels as in a race, for a square image.
SpriteRef CarPictureSprite(const scenes::CarModel& car);

} // namespace art
