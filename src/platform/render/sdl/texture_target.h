#pragma once

// Draws into a new texture instead of the screen: while it lives, the renderer is aimed at a
// texture of the given size that starts out all `clear` and is blended when copied; then it
// is aimed back at what it drew into before.

#include "platform/render/color.h"

#include <SDL.h>

namespace engine {

class TextureTarget {
public:
    TextureTarget(SDL_Renderer* renderer, int width, int height, Color clear);
    ~TextureTarget();
    TextureTarget(const TextureTarget&) = delete;
    TextureTarget& operator=(const TextureTarget&) = delete;

    // Null when SDL could not make it; the caller owns it.
    SDL_Texture* texture() const { return texture_; }

private:
    SDL_Renderer* renderer_;
    SDL_Texture* texture_;
    SDL_Texture* before_;
};

} // namespace engine
