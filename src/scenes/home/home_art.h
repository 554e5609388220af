#pragma once

// The drawings of the home screen's menus, in the unit square an image stretches over: the
// icons of its buttons, the upgrade categories' icons, and the pictures on the cards (each car
// as it races, each level as a piece of its track).

#include "scenes/art/palette.h"
#include "scenes/cars/car_table.h"

#include "platform/render/sprite.h"

#include <memory>

namespace scenes::home {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

SpritePtr SoundOnIcon();
SpritePtr SoundOffIcon();
SpritePtr MusicOnIcon();
SpritePtr MusicOffIcon();
SpritePtr SettingsIcon();
SpritePtr BackIcon();
SpritePtr ArrowIcon(bool right);
SpritePtr LockIcon();
// A coin with a plus: more coins.
SpritePtr GetCoinsIcon();

// Engine, suspension, tyres, fuel.
SpritePtr UpgradeIcon(int category);
// The borders of the car upgrade panel's items: the chosen one lit.
SpritePtr ItemBorder(bool selected);

// The car with its wheels and driver, fitted into the square.
SpritePtr CarPicture(const CarModel& car);
// A stretch of the track's land by day or night, steeper for later levels, with its flag; for
// an image `aspect` times as wide as high, so its sun stays round.
SpritePtr LevelPicture(art::Theme theme, bool night, int level, float aspect);

} // namespace scenes::home
