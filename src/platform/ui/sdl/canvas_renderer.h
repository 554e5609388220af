#pragma once

// Draws the UI over the world: images (sprites, panels, fills), raw images and text, in the
// layout's order. Buttons tint their image while pressed and when not interactable.

#include "platform/core/system.h"
#include "platform/render/sdl/geometry_batch.h"
#include "platform/render/sdl/picture_cache.h"
#include "platform/render/sdl/shape_painter.h"
#include "platform/render/sdl/sprite_geometry_cache.h"
#include "platform/render/sdl/texture_cache.h"
#include "platform/ui/sdl/font_cache.h"

#include <SDL.h>

#include <vector>

namespace engine {

class Image;
class RawImage;
class Text;
class UiSystem;
struct UiElement;

class CanvasRenderer : public System {
public:
    CanvasRenderer(UiSystem& ui, SDL_Renderer* renderer);
    void OnDraw(float) override;
    // Forgets every texture it made; they are made again as they are drawn.
    void DropTextures();

private:
    void DrawElement(const UiElement& element);
    void DrawImage(const UiElement& element, const Image& image, Color color);
    void AddFill(const UiElement& element, const Image& image, Color color);
    void PaintImage(GeometryBatch& batch, const UiElement& element, const Image& image, Color color,
                    Vec2 shift);
    bool DrawPicture(const UiElement& element, const Image& image, Color color);
    static Color OutlineColor(const Image& image, Color color);
    void DrawRawImage(const UiElement& element, const RawImage& image);
    void DrawText(const UiElement& element, const Text& text);
    void DrawOutline(const Text& text, int pixels, Vec2 topLeft);
    void RotateSince(int firstVertex, const UiElement& element);

    UiSystem& ui_;
    SDL_Renderer* sdl_;
    GeometryBatch batch_;
    ShapePainter painter_;
    SpriteGeometryCache geometry_;
    TextureCache textures_;
    PictureCache pictures_;
    FontCache fonts_;
    std::vector<Vec2> fill_;
    int quality_ = 0; // the quality level's generation the pictures were painted at
};

} // namespace engine
