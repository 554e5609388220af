#pragma once

// The flat-vector drawings of the track items, in metres, centred on the item.

#include "platform/render/sprite.h"

#include <memory>

namespace scenes::items {

using SpritePtr = std::shared_ptr<const engine::Sprite>;

// Where a lamp post's bulb sits above its foot.
inline constexpr float kLampHeight = 3.1f;

SpritePtr FuelCoinSprite();
SpritePtr FruitSprite(unsigned variant);
SpritePtr ConeSprite();
SpritePtr BoostPadSprite();
SpritePtr CrateSprite();
SpritePtr CrackedCrateSprite();
SpritePtr WreckSprite(bool smashed);
SpritePtr WarningSprite();
SpritePtr DrumSprite();
SpritePtr StarSprite(engine::Color fill);
SpritePtr RotorSprite(engine::Color fill);
SpritePtr LampSprite();
SpritePtr GlowSprite();

} // namespace scenes::items
