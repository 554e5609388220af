/*
 * Draws a quad whose texture may repeat and be shifted, by cutting it into cells that each lie
 * within one repeat. Paint sends turned quads through the batch as triangles and upright ones
 * through plain copies, which are cheaper. For those, PaintUpright prefers a copy of the texture
 * already scaled to one repeat's size on the screen, and falls back to Blit from the original.
 * Both upright ways clip to the cell, so PaintUpright saves the renderer's clip rectangle and
 * restores it at the end.
 */
#include "platform/render/sdl/quad_painter.h"

#include "platform/render/quad_renderer.h"
#include "platform/render/sdl/texture_entries.h"
#include "platform/render/sdl/texture_target.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where texture coordinate (u, v) of the whole quad lies in its local units.
Vec2 Local(const QuadRenderer& quad, float u, float v) {
    // Undoes the material's tiling and offset. With tiling 2, offset 0.5 and a width of 4, u runs
    // from 0.5 to 2.5, and u = 1 lies at (0.25 - 0.5) * 4 = -1.
    const Vec2 tiling = quad.material->mainTextureScale();
    const Vec2 offset = quad.material->mainTextureOffset();
    return {((u - offset.x) / tiling.x - 0.5f) * quad.size.x,
            ((v - offset.y) / tiling.y - 0.5f) * quad.size.y};
}

} // namespace

// Cells of whole texture repeats: SDL clamps texture coordinates outside 0..1.
template <typename Each> int QuadPainter::ForEachCell(const QuadRenderer& quad, Each each) {
    const Vec2 tiling = quad.material->mainTextureScale();
    const Vec2 offset = quad.material->mainTextureOffset();
    const float u0 = offset.x, u1 = offset.x + tiling.x;
    const float v0 = offset.y, v1 = offset.y + tiling.y;
    int cells = 0;
    // With offset 0.5 and tiling 2, the columns are 0.5 to 1, 1 to 2 and 2 to 2.5, with cu 0, 1
    // and 2. Cells at the border are cut to the quad, while cu and cv still name the whole repeat.
    for (float cu = std::floor(u0); cu < u1; cu += 1) {
        for (float cv = std::floor(v0); cv < v1; cv += 1) {
            each(Cell{std::max(u0, cu), std::min(u1, cu + 1), std::max(v0, cv),
                      std::min(v1, cv + 1), cu, cv});
            ++cells;
        }
    }
    return cells;
}

QuadPainter::~QuadPainter() {
    Clear();
}

void QuadPainter::Clear() {
    DestroyAllTextures(scaled_);
}

// The result counts triangles for a turned quad but copies for an upright one.
int QuadPainter::Paint(const std::shared_ptr<const Texture>& source, SDL_Texture* texture,
                       const QuadRenderer& quad, const Affine2& toScreen) {
    if (toScreen.Upright()) {
        return PaintUpright(source, texture, quad, toScreen);
    }
    // The vertices already carry the tint, so any tint that an upright paint left on the texture
    // is reset, or it would be applied twice.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    ForEachCell(quad, [&](const Cell& cell) { AddTriangles(quad, toScreen, cell); });
    const int triangles = batch_.IndexCount() / 3;
    batch_.Flush(renderer_, texture);
    return triangles;
}

// One copy per cell; the number of cells.
int QuadPainter::PaintUpright(const std::shared_ptr<const Texture>& source, SDL_Texture* texture,
                              const QuadRenderer& quad, const Affine2& toScreen) {
    const Vec2 tiling = quad.material->mainTextureScale();
    // The size of one repeat in pixels: 50 pixels per unit, a width of 4 and tiling 2 give 100.
    // The height is negated because y grows downwards on the screen. A mirrored quad gets a
    // negative size here, so ScaledCopy returns null and Blit, which can flip, takes over.
    const int width = static_cast<int>(std::lround(toScreen.a * quad.size.x / tiling.x));
    const int height = static_cast<int>(std::lround(-toScreen.d * quad.size.y / tiling.y));
    SDL_Texture* scaled = ScaledCopy(source, texture, width, height);
    const Color tint = quad.material->color;
    SDL_Texture* shown = scaled != nullptr ? scaled : texture;
    SDL_SetTextureColorMod(shown, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(shown, tint.a);
    SDL_Rect kept;
    SDL_RenderGetClipRect(renderer_, &kept);
    const int cells = ForEachCell(quad, [&](const Cell& cell) {
        if (scaled != nullptr) {
            CopyRepeat(scaled, quad, toScreen, cell);
        } else {
            Blit(texture, quad, toScreen, cell);
        }
    });
    // SDL reports an empty rectangle when no clip is set, and a null pointer turns clipping off
    // again.
    SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&kept) ? nullptr : &kept);
    return cells;
}

// Made again when the texture or its size on the screen changes; null where SDL cannot draw
// into a texture, or for a copy too big to keep.
SDL_Texture* QuadPainter::ScaledCopy(const std::shared_ptr<const Texture>& source,
                                     SDL_Texture* texture, int width, int height) {
    constexpr int kMaxSide = 4096;
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        return nullptr;
    }
    // One copy is held per texture address. The owner is compared as well, since a new texture may
    // take the address of one that is gone.
    Scaled& s = scaled_[source.get()];
    const bool sameOwner = !s.owner.owner_before(source) && !source.owner_before(s.owner);
    if (sameOwner && s.version == source->version && s.width == width && s.height == height) {
        return s.texture;
    }
    SDL_DestroyTexture(s.texture);
    const TextureTarget copy(renderer_, width, height, {0, 0, 0, 0});
    // A failed copy is recorded too, with a null texture, so it is not tried again until the
    // texture, its version or the size changes.
    s = {source, source->version, width, height, copy.texture()};
    if (s.texture != nullptr) {
        // The texels as they are, alpha included: nothing to blend with yet.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        // The copy is made without a tint, which PaintUpright sets at each draw, so a change of
        // colour needs no new copy.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_RenderCopy(renderer_, texture, nullptr, nullptr);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    return s.texture;
}

// The cell's rectangle on the screen, to whole pixels: neighbouring cells share their edges.
SDL_Rect QuadPainter::Clip(const QuadRenderer& quad, const Affine2& toScreen, const Cell& c) {
    const Vec2 a = toScreen.Apply(Local(quad, c.u0, c.v0));
    const Vec2 b = toScreen.Apply(Local(quad, c.u1, c.v1));
    // Edges are rounded, not widths. Edges at 10.4, 20.6 and 30.8 become 10, 21 and 31, so the
    // cells are 11 and 10 pixels wide with no gap between them.
    const int x0 = static_cast<int>(std::lround(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::lround(std::min(a.y, b.y)));
    return {x0, y0, static_cast<int>(std::lround(std::max(a.x, b.x))) - x0,
            static_cast<int>(std::lround(std::max(a.y, b.y))) - y0};
}

void QuadPainter::DropUnused() {
    DestroyOrphanedTextures(scaled_);
}

void QuadPainter::AddTriangles(const QuadRenderer& quad, const Affine2& toScreen, const Cell& c) {
    const Color tint = quad.material->color;
    // Subtracting the repeat's number brings the coordinates into 0 to 1. The v axis is turned
    // over because texture rows grow downwards.
    auto corner = [&](float u, float v) {
        return batch_.AddVertex(toScreen.Apply(Local(quad, u, v)), tint,
                                {u - c.cu, 1 - (v - c.cv)});
    };
    const int first = corner(c.u0, c.v0);
    corner(c.u1, c.v0);
    corner(c.u1, c.v1);
    corner(c.u0, c.v1);
    batch_.AddTriangle(first, first + 1, first + 2);
    batch_.AddTriangle(first, first + 2, first + 3);
}

// The source rectangle is widened to whole texels and the target with it, so the picture
// scrolls smoothly; the clip keeps the widened edges inside the cell.
void QuadPainter::Blit(SDL_Texture* texture, const QuadRenderer& quad, const Affine2& toScreen,
                       const Cell& c) {
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    // With a texture 64 texels wide, a cell starting 0.3 into its repeat begins at texel 19.2, so
    // the source starts at 19. The target is then computed from texel 19 as well, which keeps the
    // scale exact.
    const float x0 = std::floor((c.u0 - c.cu) * w), x1 = std::ceil((c.u1 - c.cu) * w);
    const float y0 = std::floor((1 - (c.v1 - c.cv)) * h), y1 = std::ceil((1 - (c.v0 - c.cv)) * h);
    const SDL_Rect source{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                          static_cast<int>(y1 - y0)};
    // Texel rows grow downwards, v upwards.
    const Vec2 a = toScreen.Apply(Local(quad, c.cu + x0 / w, c.cv + 1 - y1 / h));
    const Vec2 b = toScreen.Apply(Local(quad, c.cu + x1 / w, c.cv + 1 - y0 / h));
    const SDL_FRect target{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                           std::fabs(b.y - a.y)};
    // The target's position and size are made from minimums and absolute values, which lose any
    // mirroring, so it is passed as flip flags. An unmirrored quad has a positive `a` and a
    // negative `d`.
    const int flip =
        (toScreen.a < 0 ? SDL_FLIP_HORIZONTAL : 0) | (toScreen.d > 0 ? SDL_FLIP_VERTICAL : 0);
    const SDL_Rect clip = Clip(quad, toScreen, c);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopyExF(renderer_, texture, &source, &target, 0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
}

// The whole repeat the cell lies in, at whole pixels, clipped to the cell.
void QuadPainter::CopyRepeat(SDL_Texture* scaled, const QuadRenderer& quad, const Affine2& toScreen,
                             const Cell& c) {
    int width = 0, height = 0;
    SDL_QueryTexture(scaled, nullptr, nullptr, &width, &height);
    // The repeat's top left corner, because v grows upwards. This relies on the quad not being
    // mirrored, which holds as ScaledCopy gives no copy for a negative size.
    const Vec2 corner = toScreen.Apply(Local(quad, c.cu, c.cv + 1));
    // The target takes the copy's own size, so no scaling happens here. For a cell from u 0.5 to 1
    // and a repeat of 100 pixels, it starts about 50 pixels left of the cell, and the clip hides
    // that part.
    const SDL_Rect target{static_cast<int>(std::lround(corner.x)),
                          static_cast<int>(std::lround(corner.y)), width, height};
    const SDL_Rect clip = Clip(quad, toScreen, c);
    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_RenderCopy(renderer_, scaled, nullptr, &target);
}

} // namespace engine
