#pragma once

// Draws the world through the main camera: every enabled sprite renderer, textured quad and
// particle system of the active objects (the live list of drawables, no walk of the scenes),
// by sorting order and then scene order, physics bodies between their last two steps. The UI
// is drawn after it, by its own system.

#include "platform/core/system.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/picture_cache.h"
#include "platform/render/sdl/quad_painter.h"
#include "platform/render/sdl/shape_painter.h"
#include "platform/render/sdl/sprite_geometry_cache.h"
#include "platform/render/sdl/texture_cache.h"
#include "platform/render/sdl/view.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Drawable;
class Engine;
class ParticleSystem;
class QuadRenderer;
class SpriteRenderer;

class Renderer : public System {
public:
    Renderer(Engine& engine, SDL_Renderer* renderer);
    void OnDraw(float alpha) override;

    // Shakes the view for a moment, as a phone's vibration would be felt.
    void Shake();
    // Forgets every texture it made; they are made again as they are drawn.
    void DropTextures();

    // Of the last frame, for benchmarks and checks.
    int drawnItems() const { return drawn_; }
    int triangles() const { return triangles_; }

private:
    struct Item {
        int order;
        int sequence;
        Drawable* drawable;
    };

    void Collect();
    struct ScreenRect {
        Vec2 min, max;
    };
    void DrawSprite(SpriteRenderer& sprite, float alpha);
    bool DrawPicture(const SpriteRenderer& sprite, const Affine2& placed, float degrees);
    bool DrawTurnedPicture(const SpriteRenderer& sprite, const Affine2& placed);
    void PaintSprite(GeometryBatch& batch, const SpriteRenderer& sprite, const Affine2& toScreen);
    ScreenRect ScreenBounds(const std::shared_ptr<const Sprite>& sprite, const Affine2& toScreen);
    void DrawQuad(QuadRenderer& quad, float alpha);
    void DrawParticles(ParticleSystem& particles, float alpha);
    void FlushShapes();

    Vec2 ShakeOffset() const;

    Engine& engine_;
    SDL_Renderer* sdl_;
    double shakeStart_ = -1; // real time; negative when still
    View view_;
    GeometryBatch shapes_;
    QuadPainter quads_;
    ShapePainter painter_;
    SpriteGeometryCache geometry_;
    TextureCache textures_;
    PictureCache pictures_;
    std::vector<Item> items_;
    int drawn_ = 0;
    int triangles_ = 0;
    int quality_ = 0; // the quality level's generation the pictures were painted at
    long drawnFrames_ = 0;
};

} // namespace engine
