#pragma once

// Drawings that stay the same from frame to frame (HUD panels and buttons, the sun, the props
// along the ground) painted once into a texture at their size in pixels and copied after: a
// copy is far cheaper than filling and blending the drawing's triangles, on SDL's software
// renderer above all. A drawing becomes a picture once it has been asked for unchanged for a
// few frames in a row, so one that keeps changing (a growing bar, a pulsing item) is painted
// as before and makes nothing.
//
// Painted into a clear texture, a picture's colours come out multiplied by their alpha. A
// graphics card lays such a picture over the screen as it is, in one texture. SDL's software
// renderer cannot, so there a picture is kept in layers, each with one translucent colour at
// most, each starting out in that colour, made transparent: blended into it, that colour comes
// out as it would on the screen.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/steady_keys.h"

#include <SDL.h>

#include <array>
#include <cstddef>
#include <memory>
#include <unordered_map>

namespace engine {

// Everything a picture depends on besides its source's own shapes.
struct PictureKey {
    const void* source = nullptr; // the sprite drawn, if any
    Vec2 scale;                   // pixels per sprite unit, or a panel's size
    Color fill{};                 // a sprite's tint, or a panel's colours
    Color outline{};
    float radius = 0;
    float line = 0;
    bool operator==(const PictureKey&) const = default;
};

// Where a picture goes on the screen: its top left pixel and its size.
struct PictureBox {
    int x = 0, y = 0, width = 0, height = 0;
    // The box around the pixels from `min` to `max`.
    static PictureBox Around(Vec2 min, Vec2 max);
};

// How a picture is laid over its box: its width scaled about its drawing's origin, mirrored when
// negative, as a drawing turning on its edge shows, and turned about that origin, clockwise on
// the screen. Such a copy is placed to the fraction of a pixel, where a plain one keeps to
// whole pixels.
struct PicturePlacement {
    Vec2 origin; // in screen pixels
    float width = 1;
    float degrees = 0;
};

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Copies the picture of `key` into `box`, laid as `placement` says, and is true; false when
    // the drawing is to be painted directly this frame. `paint(batch, shift)` paints the
    // drawing in screen pixels moved by `shift`; it is called only to make the picture.
    // `flush()` draws what the caller has gathered so far, before the copy goes over it.
    template <typename Paint, typename Flush>
    bool Draw(const PictureKey& key, const std::weak_ptr<const void>& owner, PictureBox box,
              const PicturePlacement& placement, Paint paint, Flush flush) {
        Entry* entry = Find(key, owner, box);
        if (entry != nullptr && entry->layerCount == 0 && !entry->direct) {
            paint(batch_, Vec2{-static_cast<float>(box.x), -static_cast<float>(box.y)});
            Make(*entry, box, placement.origin);
        }
        if (entry == nullptr || entry->layerCount == 0) {
            return false;
        }
        flush();
        Copy(*entry, box, placement);
        return true;
    }
    // Called once a frame, after drawing.
    void EndFrame();
    // A picture is one texture laid over the screen premultiplied, as on a graphics card.
    bool premultiplied() const { return premultiplied_; }
    // Drops every picture: the renderer lost its textures.
    void Clear();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const void> owner;
        std::array<SDL_Texture*, 4> layers{}; // bottom first
        int layerCount = 0;
        int width = 0, height = 0;
        bool direct = false; // SDL cannot draw into a texture here, or too many layers
        long lastUsed = 0;
        Vec2 origin; // where the drawing's origin lies in the picture
    };
    struct KeyHash {
        size_t operator()(const PictureKey& key) const;
    };

    Entry* Find(const PictureKey& key, const std::weak_ptr<const void>& owner, PictureBox box);
    void Make(Entry& entry, PictureBox box, Vec2 origin);
    int LayerEnd(int first, Color& clear) const;
    SDL_Texture* MakeLayer(PictureBox box, int first, int count, Color clear);
    static void Destroy(const Entry& entry);
    void Copy(const Entry& entry, PictureBox box, const PicturePlacement& placement);
    void DropUnused();

    SDL_Renderer* renderer_;
    bool premultiplied_;
    GeometryBatch batch_;
    std::unordered_map<PictureKey, Entry, KeyHash> entries_;
    SteadyKeys<PictureKey> candidates_; // drawings without a picture yet
    long frame_ = 0;
};

} // namespace engine
