/*
 * Aims a renderer at a freshly cleared texture for the lifetime of one object, then restores the
 * former target. Nested targets must therefore end in reverse order. The destructor leaves the
 * texture itself alive for the caller.
 */
#include "platform/render/sdl/texture_target.h"

namespace engine {

TextureTarget::TextureTarget(SDL_Renderer* renderer, int width, int height, Color clear)
    : renderer_(renderer), texture_(SDL_RenderTargetSupported(renderer) == SDL_TRUE
                                        ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                            SDL_TEXTUREACCESS_TARGET, width, height)
                                        : nullptr),
      before_(SDL_GetRenderTarget(renderer)) {
    // Without a texture the renderer's target is left untouched, and the destructor has nothing to
    // restore.
    if (texture_ == nullptr) {
        return;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, texture_);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer_, &blend);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(renderer_);
    // The blend mode is put back, but the draw colour stays at `clear`.
    SDL_SetRenderDrawBlendMode(renderer_, blend);
}

TextureTarget::~TextureTarget() {
    if (texture_ != nullptr) {
        SDL_SetRenderTarget(renderer_, before_);
    }
}

} // namespace engine
