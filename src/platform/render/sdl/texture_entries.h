#pragma once

// The two ways a cache of SDL textures, kept per code-made texture, lets them go: all at once
// (the renderer lost them) or those whose texture is gone. Entries hold `owner` (a weak_ptr)
// and `texture`.

#include <SDL.h>

#include <unordered_map>

namespace engine {

template <class Map> void DestroyAllTextures(Map& entries) {
    for (auto& [key, entry] : entries) {
        SDL_DestroyTexture(entry.texture);
    }
    entries.clear();
}

template <class Map> void DestroyOrphanedTextures(Map& entries) {
    std::erase_if(entries, [](auto& item) {
        if (item.second.owner.expired()) {
            SDL_DestroyTexture(item.second.texture);
            return true;
        }
        return false;
    });
}

} // namespace engine
