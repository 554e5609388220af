#pragma once

// A sprite drawn into a code-made texture, for the places that take a picture rather than
// shapes (a native ad's icon): filled shapes only, blended in order, the sprite's bounds fitted
// into the square with a margin.

#include "platform/render/sprite.h"
#include "platform/render/texture.h"

#include <memory>

namespace art {

std::shared_ptr<engine::Texture> RasterizeSprite(const engine::Sprite& sprite, int size,
                                                 engine::Color background);

} // namespace art
