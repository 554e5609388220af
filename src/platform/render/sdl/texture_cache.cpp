/*
 * Hands out an SDL copy of a code-made texture, creating it on first request and uploading pixels
 * when the version differs. Entries are keyed by address, with a weak owner to tell a new texture
 * at a reused address from the old one.
 */
#include "platform/render/sdl/texture_cache.h"

#include "platform/render/sdl/texture_entries.h"

namespace engine {

TextureCache::~TextureCache() {
    Clear();
}

void TextureCache::Clear() {
    DestroyAllTextures(entries_);
}

SDL_Texture* TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
    if (!texture || texture->width <= 0 || texture->height <= 0) {
        return nullptr;
    }
    Entry& entry = entries_[texture.get()];
    const bool sameOwner = !entry.owner.owner_before(texture) && !texture.owner_before(entry.owner);
    if (!sameOwner || entry.texture == nullptr) {
        SDL_DestroyTexture(entry.texture);
        // Version -1 differs from a texture's starting 0, so a new copy is filled below. If
        // creation fails, the stored null makes the next call try again.
        entry = {texture, -1,
                 SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                   texture->width, texture->height)};
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    if (entry.version != texture->version && entry.texture != nullptr) {
        // RGBA32 is the byte order R, G, B, A: the layout of Color.
        SDL_UpdateTexture(entry.texture, nullptr, texture->pixels.data(),
                          texture->width * static_cast<int>(sizeof(Color)));
        entry.version = texture->version;
    }
    return entry.texture;
}

void TextureCache::DropUnused() {
    DestroyOrphanedTextures(entries_);
}

} // namespace engine
