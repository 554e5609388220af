#pragma once

// An SDL software renderer drawing into a surface in memory: real SDL drawing with no window,
// and the pixels read back to check what was drawn.

#include "platform/render/color.h"

#include <SDL.h>

namespace testing_support {

class SoftwareCanvas {
public:
    SoftwareCanvas(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ~SoftwareCanvas() {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    void Clear(engine::Color c) {
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
        SDL_RenderClear(renderer_);
    }
    engine::Color At(int x, int y) {
        SDL_RenderFlush(renderer_);
        const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
        Uint8 r, g, b;
        SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b);
        return {r, g, b, 255};
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// The largest difference of any channel between two colours.
inline int ChannelDistance(engine::Color a, engine::Color b) {
    const auto d = [](Uint8 x, Uint8 y) { return x > y ? x - y : y - x; };
    return SDL_max(SDL_max(d(a.r, b.r), d(a.g, b.g)), d(a.b, b.b));
}

} // namespace testing_support
