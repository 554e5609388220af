#pragma once

// Draws a quad renderer's texture, tiled and offset by its material, as whole-texture cells.
// An upright quad is copied cell by cell from a copy of the texture kept at the size it takes
// on the screen: SDL's software renderer copies pixels far faster than it stretches them or
// fills textured triangles. A turned quad goes through triangles.

#include "platform/render/sdl/affine.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/texture.h"

#include <SDL.h>

#include <memory>
#include <unordered_map>

namespace engine {

class QuadRenderer;

class QuadPainter {
public:
    explicit QuadPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~QuadPainter();
    QuadPainter(const QuadPainter&) = delete;
    QuadPainter& operator=(const QuadPainter&) = delete;

    // `texture` is the renderer's copy of `source`. The number of triangles it took.
    int Paint(const std::shared_ptr<const Texture>& source, SDL_Texture* texture,
              const QuadRenderer& quad, const Affine2& toScreen);
    void DropUnused();
    // Drops every scaled copy: the renderer lost its textures.
    void Clear();

private:
    struct Cell {
        float u0, u1, v0, v1; // texture repeats, from the quad's tiling and offset
        float cu, cv;         // the repeat the cell lies in
    };
    struct Scaled {
        std::weak_ptr<const Texture> owner;
        int version = -1;
        int width = 0, height = 0;
        SDL_Texture* texture = nullptr;
    };
    template <typename Each> static int ForEachCell(const QuadRenderer& quad, Each each);
    int PaintUpright(const std::shared_ptr<const Texture>& source, SDL_Texture* texture,
                     const QuadRenderer& quad, const Affine2& toScreen);
    void AddTriangles(const QuadRenderer& quad, const Affine2& toScreen, const Cell& cell);
    SDL_Texture* ScaledCopy(const std::shared_ptr<const Texture>& source, SDL_Texture* texture,
                            int width, int height);
    void Blit(SDL_Texture* texture, const QuadRenderer& quad, const Affine2& toScreen,
              const Cell& cell);
    static SDL_Rect Clip(const QuadRenderer& quad, const Affine2& toScreen, const Cell& cell);
    void CopyRepeat(SDL_Texture* scaled, const QuadRenderer& quad, const Affine2& toScreen,
                    const Cell& cell);

    SDL_Renderer* renderer_;
    GeometryBatch batch_;
    std::unordered_map<const Texture*, Scaled> scaled_;
};

} // namespace engine
