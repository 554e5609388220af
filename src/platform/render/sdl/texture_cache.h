#pragma once

// The renderer's copies of code-made textures, uploaded once per texture version and dropped
// when the texture is gone.

#include "platform/render/texture.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>

namespace engine {

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture);
    void DropUnused();
    // Drops every copy: the renderer lost its textures.
    void Clear();

private:
    struct Entry {
        std::weak_ptr<const Texture> owner;
        int version = -1;
        SDL_Texture* texture = nullptr;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<const Texture*, Entry> entries_;
};

} // namespace engine
