/*
 * Paints the laid-out UI each frame, element by element and, within one, component by component,
 * so later ones cover earlier ones. Images only add triangles to a shared batch, while raw images
 * and text need a draw of their own. Those flush the batch first, which keeps the paint order, and
 * OnDraw flushes whatever is left at the end.
 */
#include "platform/ui/canvas_renderer.h"

#include "platform/core/scene_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Color kPressedTint{200, 200, 200, 255};
constexpr Color kDisabledTint{160, 160, 160, 128};
constexpr float kShadowOffset = 0.06f; // of the font size

Color ButtonTint(const SceneObject& object, Color color) {
    const auto* button = object.GetComponent<Button>();
    if (button == nullptr) {
        return color;
    }
    // Greyed out wins over pressed: a button whose `interactable` is cleared while held shows the
    // disabled tint.
    if (!button->interactable) {
        return Tinted(color, kDisabledTint);
    }
    return button->isPressed() ? Tinted(color, kPressedTint) : color;
}

} // namespace

CanvasRenderer::CanvasRenderer(UiSystem& ui, SDL_Renderer* renderer)
    : ui_(ui), sdl_(renderer), textures_(renderer), fonts_(renderer) {}

void CanvasRenderer::OnDraw(float) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    // The size is set and the layout invalidated before layout() is read, so elements are placed
    // for this frame's output size.
    ui_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui_.Invalidate();
    for (const UiElement& element : ui_.layout().elements()) {
        DrawElement(element);
    }
    batch_.Flush(sdl_);
}

void CanvasRenderer::DrawElement(const UiElement& element) {
    const SceneObject& object = *element.object;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        if (!c.enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(&c)) {
            // The tint comes from a Button on the same object; a button on a parent does not
            // affect this image.
            DrawImage(element, *image, ButtonTint(object, image->color));
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&c)) {
            DrawRawImage(element, *raw);
        } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
            DrawText(element, *text);
        }
    }
}

void CanvasRenderer::DrawImage(const UiElement& e, const Image& image, Color color) {
    // Taken before anything is added, so RotateSince turns this image's vertices and no earlier
    // ones.
    const int first = batch_.VertexCount();
    const UiRect& r = e.rect;
    if (image.type == ImageType::Filled) {
        // Fill polygons are built y up, so flip the rectangle's corners into that frame.
        const bool round = image.cornerRadius * 2 * e.scale >= std::min(r.Size().x, r.Size().y);
        // A rectangle from y 10 to 30 goes in as -30 to -10, with min still below max; negating
        // each point afterwards brings it back.
        FillPolygon({{r.min.x, -r.max.y}, {r.max.x, -r.min.y}}, image.fillMethod, image.fillAmount,
                    image.fillClockwise, fill_, round);
        for (Vec2& p : fill_) {
            p.y = -p.y;
        }
        batch_.AddConvex(fill_.data(), static_cast<int>(fill_.size()), color);
    } else if (image.sprite) {
        const Vec2 size = r.Size();
        // Maps a unit square centred on the origin, y up, onto the rectangle: for 100×40 centred
        // at (200, 100), the point (0.5, 0.5) lands on (250, 80), the top right corner.
        const Affine2 toScreen{size.x, 0, 0, -size.y, r.Centre().x, r.Centre().y};
        const auto& shapes = image.sprite->shapes;
        for (size_t i = 0; i < shapes.size(); ++i) {
            painter_.Paint(batch_, shapes[i], geometry_.Triangles(image.sprite, i), toScreen,
                           color);
        }
    } else {
        painter_.PaintRoundedRect(batch_, r.min, r.max, image.cornerRadius * e.scale, color,
                                  Tinted(image.outlineColor, {255, 255, 255, color.a}),
                                  image.outlineWidth * e.scale);
    }
    RotateSince(first, e);
}

void CanvasRenderer::RotateSince(int firstVertex, const UiElement& e) {
    if (e.rotation == 0) {
        return;
    }
    // Screen y points down, so a counter-clockwise turn is a negative angle here.
    const Affine2 turn =
        Affine2::Trs(e.pivot, -e.rotation, {1, 1}) * Affine2{1, 0, 0, 1, -e.pivot.x, -e.pivot.y};
    batch_.TransformSince(firstVertex, turn);
}

void CanvasRenderer::DrawRawImage(const UiElement& e, const RawImage& image) {
    SDL_Texture* texture = textures_.Get(image.texture);
    if (texture == nullptr) {
        return;
    }
    // Shapes queued so far have no texture and must go out before the batch is drawn with this
    // one.
    batch_.Flush(sdl_);
    const UiRect& r = e.rect;
    const UiRect& uv = image.uvRect;
    const Color c = image.color;
    // uvRect counts y from the bottom, the vertices from the top: with uv y from 0 to 0.5, the top
    // corners get 1 - 0.5 = 0.5 and the bottom ones 1, the texture's lower half.
    const int first = batch_.AddVertex(r.min, c, {uv.min.x, 1 - uv.max.y});
    batch_.AddVertex({r.max.x, r.min.y}, c, {uv.max.x, 1 - uv.max.y});
    batch_.AddVertex(r.max, c, {uv.max.x, 1 - uv.min.y});
    batch_.AddVertex({r.min.x, r.max.y}, c, {uv.min.x, 1 - uv.min.y});
    batch_.AddTriangle(first, first + 1, first + 2);
    batch_.AddTriangle(first, first + 2, first + 3);
    RotateSince(first, e);
    batch_.Flush(sdl_, texture);
}

void CanvasRenderer::DrawText(const UiElement& e, const Text& text) {
    if (text.text.empty() || !fonts_.available()) {
        return;
    }
    // Text does not go through the batch, so queued shapes are drawn now or they would cover it.
    batch_.Flush(sdl_);
    const int pixels = static_cast<int>(std::lround(text.fontSize * e.scale));
    const Vec2 size = fonts_.Measure(text.text, pixels, text.bold);
    const UiRect& r = e.rect;
    float x = r.min.x;
    if (text.alignment == TextAlign::Center) {
        x = r.Centre().x - size.x * 0.5f;
    } else if (text.alignment == TextAlign::Right) {
        x = r.max.x - size.x;
    }
    // Rounded to whole pixels so glyphs are not placed between them.
    const Vec2 topLeft{std::round(x), std::round(r.Centre().y - size.y * 0.5f)};
    if (text.shadowColor.a > 0) {
        // At 40 pixels the offset is 2.4, rounded to 2; at 8 it would round to 0, so at least 1 is
        // kept. The shadow is drawn first to lie beneath the text.
        const float d = std::max(1.0f, std::round(static_cast<float>(pixels) * kShadowOffset));
        fonts_.Draw(text.text, pixels, text.bold, topLeft + Vec2{d, d}, text.shadowColor);
    }
    fonts_.Draw(text.text, pixels, text.bold, topLeft, text.color);
}

} // namespace engine
