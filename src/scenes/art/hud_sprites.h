#pragma once

// The HUD's drawings, in the unit square (-0.5 to 0.5) that an image stretches over its
// rectangle: the pedals, the jump, horn, reset and pause icons.

#include "platform/render/sprite.h"

#include <memory>

namespace art {

std::shared_ptr<const engine::Sprite> GasPedalSprite();
std::shared_ptr<const engine::Sprite> BrakePedalSprite();
std::shared_ptr<const engine::Sprite> JumpIconSprite();
std::shared_ptr<const engine::Sprite> PauseIconSprite();
std::shared_ptr<const engine::Sprite> HornIconSprite();
std::shared_ptr<const engine::Sprite> ResetIconSprite();

} // namespace art
