/*
 * Turns a drawing that stays the same into textures and copies them on later frames. The header's
 * Draw asks Find for an entry; for a new one the caller paints into the shared batch, Make cuts
 * that into layers, and Copy lays them bottom first. The constructor tests once whether the
 * renderer can lay premultiplied colours, which decides between one layer and several. The frame
 * counter is the common clock: Find stamps entries with it, and EndFrame advances it and sweeps
 * out stale ones. Entries hold raw textures, so Destroy must run before an entry is erased.
 */
#include "platform/render/sdl/picture_cache.h"

#include "platform/render/sdl/texture_target.h"

#if defined(__EMSCRIPTEN__)
#include "platform/web/libcxx13.h"
#else
#include <bit>
#endif
#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxSide = 1024;      // pixels; bigger drawings are painted directly
constexpr long kUnusedFrames = 120; // a picture not shown for this long is dropped
constexpr int kSteadyFrames = 8;
constexpr size_t kExpectedPictures = 256; // room made up front, so adding one rarely allocates

// Compares the ownership, not the object, so it still works once the owner has expired. Two empty
// pointers count as the same owner.
bool SameOwner(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

size_t Mix(size_t seed, size_t value) {
    return seed ^ (value + 0x9e3779b97f4a7c15ull + (seed << 6) + (seed >> 2));
}

size_t Bits(Color c) {
    return std::bit_cast<uint32_t>(c);
}

// Painted into a clear texture with the usual blend, a picture holds its colours already
// multiplied by their alpha, which is how it must be laid over the screen.
SDL_BlendMode Premultiplied() {
    // The result is the source plus the target times one minus the source's alpha. White at half
    // alpha is stored as 0.5; over a grey of 0.5 it gives 0.5 + 0.5 * 0.5 = 0.75.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool LaysPremultiplied(SDL_Renderer* renderer) {
    // A texture of one pixel, made only to ask whether the renderer accepts the blend mode. If it
    // cannot be made, the answer is no.
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    const bool lays = probe != nullptr && SDL_SetTextureBlendMode(probe, Premultiplied()) == 0;
    SDL_DestroyTexture(probe);
    return lays;
}

} // namespace

PictureBox PictureBox::Around(Vec2 min, Vec2 max) {
    // Rounding outwards keeps partly covered pixels: from 2.3 to 5.1 the box starts at 2 and is 4
    // wide. A plain cast would turn -0.5 into 0 and cut off the left edge.
    const int x = static_cast<int>(std::floor(min.x));
    const int y = static_cast<int>(std::floor(min.y));
    return {x, y, static_cast<int>(std::ceil(max.x)) - x, static_cast<int>(std::ceil(max.y)) - y};
}

size_t PictureCache::KeyHash::operator()(const PictureKey& key) const {
    size_t h = std::hash<const void*>{}(key.source);
    for (float f : {key.scale.x, key.scale.y, key.radius, key.line}) {
        h = Mix(h, std::bit_cast<uint32_t>(f));
    }
    return Mix(Mix(h, Bits(key.fill)), Bits(key.outline));
}

PictureCache::PictureCache(SDL_Renderer* renderer)
    : renderer_(renderer), premultiplied_(LaysPremultiplied(renderer)) {
    entries_.reserve(kExpectedPictures);
}

// SDL textures go with their renderer, so the cache must be destroyed before the renderer is.
PictureCache::~PictureCache() {
    Clear();
}

void PictureCache::Clear() {
    for (auto& [key, entry] : entries_) {
        Destroy(entry);
    }
    entries_.clear();
}

PictureCache::Entry* PictureCache::Find(const PictureKey& key,
                                        const std::weak_ptr<const void>& owner, PictureBox box) {
    if (box.width <= 0 || box.height <= 0 || box.width > kMaxSide || box.height > kMaxSide) {
        return nullptr;
    }
    if (auto it = entries_.find(key); it != entries_.end()) {
        if (SameOwner(it->second.owner, owner)) {
            it->second.lastUsed = frame_;
            return &it->second;
        }
        Destroy(it->second); // another sprite now lives at that address
        entries_.erase(it);
    }
    // Until the key counts as steady, null makes Draw return false and the caller paints directly.
    if (!candidates_.Steady(key, frame_, kSteadyFrames)) {
        return nullptr;
    }
    // The new entry has no layers and is not marked direct, which tells Draw to have it painted.
    // The pointer stays valid when the map grows, but not once the entry is erased.
    Entry& entry = entries_[key];
    entry.owner = owner;
    entry.lastUsed = frame_;
    return &entry;
}

void PictureCache::Make(Entry& entry, PictureBox box, Vec2 origin) {
    // LayerEnd and the batch's Draw see triangles only; rectangles left as they are would be
    // missing from the picture.
    batch_.RectsToTriangles();
    entry.direct = false;
    for (int first = 0; !entry.direct && first < batch_.IndexCount();) {
        Color clear{0, 0, 0, 0};
        const int end = premultiplied_ ? batch_.IndexCount() : LayerEnd(first, clear);
        // A drawing that needs a fifth layer finds no room and falls back to direct painting, as
        // it does when a texture cannot be made.
        const bool room = entry.layerCount < static_cast<int>(entry.layers.size());
        SDL_Texture* layer = room ? MakeLayer(box, first, end - first, clear) : nullptr;
        entry.direct = layer == nullptr;
        if (layer != nullptr) {
            entry.layers[static_cast<size_t>(entry.layerCount++)] = layer;
        }
        first = end;
    }
    // Some layers alone would show only part of the drawing, so all are dropped. The entry stays,
    // marked direct, so later frames do not try again.
    if (entry.direct) {
        Destroy(entry);
        entry.layerCount = 0;
    }
    entry.width = box.width;
    entry.height = box.height;
    entry.origin = {origin.x - static_cast<float>(box.x), origin.y - static_cast<float>(box.y)};
    batch_.Clear();
}

// Where the layer from index `first` ends: before the first triangle with a second
// translucent colour. `clear` is the layer's colour, transparent.
int PictureCache::LayerEnd(int first, Color& clear) const {
    const auto& vertices = batch_.vertices();
    const auto& indices = batch_.indices();
    bool found = false;
    for (int i = first; i < batch_.IndexCount(); i += 3) {
        for (int k = i; k < i + 3; ++k) {
            const SDL_Color c = vertices[static_cast<size_t>(indices[k])].color;
            if (c.a == SDL_ALPHA_OPAQUE) {
                continue;
            }
            const Color rgb{c.r, c.g, c.b, 0};
            // Alpha is left out of the comparison, so an edge fading from red at 128 to red at 0
            // stays in one layer, while a translucent blue starts another. A triangle that mixes
            // two such colours returns its own start; Make then gets no further, uses up its
            // layers and settles on direct painting.
            if (found && !(rgb == clear)) {
                return i;
            }
            clear = rgb;
            found = true;
        }
    }
    return batch_.IndexCount();
}

SDL_Texture* PictureCache::MakeLayer(PictureBox box, int first, int count, Color clear) {
    const TextureTarget layer(renderer_, box.width, box.height, clear);
    if (layer.texture() != nullptr) {
        // A narrowed copy reads between pixels; a plain one reads them whole either way.
        SDL_SetTextureScaleMode(layer.texture(), SDL_ScaleModeLinear);
        batch_.Draw(renderer_, first, count);
        if (premultiplied_) {
            SDL_SetTextureBlendMode(layer.texture(), Premultiplied());
        }
    }
    // The entry takes the texture over, and Destroy frees it.
    return layer.texture();
}

// The layer count is left as it was, so the caller must erase the entry or reset the count.
void PictureCache::Destroy(const Entry& entry) {
    for (int i = 0; i < entry.layerCount; ++i) {
        SDL_DestroyTexture(entry.layers[static_cast<size_t>(i)]);
    }
}

void PictureCache::Copy(const Entry& entry, PictureBox box, const PicturePlacement& placement) {
    if (placement.width == 1 && placement.degrees == 0) {
        // The size is that of the picture as made, not of this frame's box, which rounding can
        // make a pixel larger; the copy is thus never stretched.
        const SDL_Rect target{box.x, box.y, entry.width, entry.height};
        for (int i = 0; i < entry.layerCount; ++i) {
            SDL_RenderCopy(renderer_, entry.layers[static_cast<size_t>(i)], nullptr, &target);
        }
        return;
    }
    // The picture's origin is laid on the drawing's, its width scaled about it.
    const float left = placement.origin.x - entry.origin.x * placement.width;
    // A negative width puts `right` to the left of `left`. With the origin at 200, 10 into a
    // picture 40 wide, and a width of -0.5, `left` is 205 and `right` 185, so the target starts at
    // 185 and is 20 wide.
    const float right = left + static_cast<float>(entry.width) * placement.width;
    const SDL_FRect target{std::min(left, right), placement.origin.y - entry.origin.y,
                           std::fabs(right - left), static_cast<float>(entry.height)};
    // SDL takes the turning point relative to the target's corner: 200 - 185 = 15 in that example.
    const SDL_FPoint centre{placement.origin.x - target.x, entry.origin.y};
    const SDL_RendererFlip flip = placement.width < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    for (int i = 0; i < entry.layerCount; ++i) {
        SDL_Texture* layer = entry.layers[static_cast<size_t>(i)];
        if (placement.degrees == 0 && flip == SDL_FLIP_NONE) {
            SDL_RenderCopyF(renderer_, layer, nullptr, &target);
        } else {
            SDL_RenderCopyExF(renderer_, layer, nullptr, &target, placement.degrees, &centre, flip);
        }
    }
}

void PictureCache::EndFrame() {
    ++frame_;
    // Sweeping only every 120 frames means that a picture goes between 121 and 240 frames after
    // its last use.
    if (frame_ % kUnusedFrames == 0) {
        DropUnused();
    }
}

void PictureCache::DropUnused() {
    std::erase_if(entries_, [this](auto& item) {
        if (item.second.lastUsed < frame_ - kUnusedFrames) {
            Destroy(item.second);
            return true;
        }
        return false;
    });
}

} // namespace engine
