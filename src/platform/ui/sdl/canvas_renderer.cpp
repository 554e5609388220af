/*
 * Turns the laid-out UI elements into SDL drawing once a frame. OnDraw walks the layout's elements
 * in order, and DrawElement hands each enabled image, raw image or text on an element's object to
 * its own drawing method. Plain shapes gather in the shared `batch_`, while textured quads and
 * text reach the renderer by other routes, so the batch has to be flushed before those or elements
 * would stack in the wrong order. A turn is applied to vertices that still wait in the batch, so
 * it must come before the flush that sends them.
 */
#include "platform/ui/sdl/canvas_renderer.h"

#include "platform/ui/sdl/text_fit.h"

#include "platform/core/scene_object.h"
#include "platform/render/quality.h"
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
constexpr float kOutlineWidth = 0.07f; // of the font size

// Only images on the button's own object get the tint, not those on its children. A button that is
// not interactable takes the disabled tint even if it is pressed.
Color ButtonTint(const SceneObject& object, Color color) {
    const auto* button = object.GetComponent<Button>();
    if (button == nullptr) {
        return color;
    }
    if (!button->interactable) {
        return Tinted(color, kDisabledTint);
    }
    return button->isPressed() ? Tinted(color, kPressedTint) : color;
}

} // namespace

CanvasRenderer::CanvasRenderer(UiSystem& ui, SDL_Renderer* renderer)
    : ui_(ui), sdl_(renderer), textures_(renderer), pictures_(renderer), fonts_(renderer) {}

void CanvasRenderer::DropTextures() {
    textures_.Clear();
    pictures_.Clear();
    fonts_.ClearTextures();
}

void CanvasRenderer::OnDraw(float) {
    if (quality_ != QualitySettings::Generation()) {
        quality_ = QualitySettings::Generation();
        pictures_.Clear(); // painted with the edges of the old level
    }
    painter_.SetSmoothEdges(QualitySettings::SmoothEdges());
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl_, &width, &height);
    // The output size is read anew each frame and set before layout() is asked for the elements,
    // so a resized window is laid out at its new size.
    ui_.SetScreenSize({static_cast<float>(width), static_cast<float>(height)});
    ui_.Invalidate();
    for (const UiElement& element : ui_.layout().elements()) {
        DrawElement(element);
    }
    // Shapes of the last elements may still be waiting in the batch.
    batch_.Flush(sdl_);
    pictures_.EndFrame();
    fonts_.EndFrame();
}

void CanvasRenderer::DrawElement(const UiElement& element) {
    const SceneObject& object = *element.object;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const Component& c = object.ComponentAt(i);
        if (!c.enabled()) {
            continue;
        }
        if (const auto* image = dynamic_cast<const Image*>(&c)) {
            DrawImage(element, *image, ButtonTint(object, image->color));
        } else if (const auto* raw = dynamic_cast<const RawImage*>(&c)) {
            DrawRawImage(element, *raw);
        } else if (const auto* text = dynamic_cast<const Text*>(&c)) {
            DrawText(element, *text);
        }
    }
}

// Chooses among three ways to draw. A filled image is a polygon built afresh; an unturned one with
// a centre is tried as a kept picture, which needs no turning afterwards; the rest, and those
// DrawPicture declines, are painted into the batch and turned there. `first` marks where this
// image's vertices begin, so earlier elements are not turned with it.
void CanvasRenderer::DrawImage(const UiElement& e, const Image& image, Color color) {
    const int first = batch_.VertexCount();
    if (image.type == ImageType::Filled) {
        AddFill(e, image, color);
    } else if (e.rotation == 0 && image.fillCenter && DrawPicture(e, image, color)) {
        return;
    } else {
        PaintImage(batch_, e, image, color, {});
    }
    RotateSince(first, e);
}

void CanvasRenderer::AddFill(const UiElement& e, const Image& image, Color color) {
    const UiRect& r = e.rect;
    // Fill polygons are built y up, so flip the rectangle's corners into that frame.
    const bool round = image.cornerRadius * 2 * e.scale >= std::min(r.Size().x, r.Size().y);
    // A rectangle from y 10 to 30 goes in as -30 to -10, and the loop below turns the resulting
    // points back. `round` holds once the corner diameter reaches the shorter side: a 100 by 40
    // pixel image with 20 pixel corners counts as round.
    FillPolygon({{r.min.x, -r.max.y}, {r.max.x, -r.min.y}}, image.fillMethod, image.fillAmount,
                image.fillClockwise, fill_, round);
    for (Vec2& p : fill_) {
        p.y = -p.y;
    }
    batch_.AddConvex(fill_.data(), static_cast<int>(fill_.size()), color);
}

// A sprite or a panel, unturned, moved by `shift` pixels.
void CanvasRenderer::PaintImage(GeometryBatch& batch, const UiElement& e, const Image& image,
                                Color color, Vec2 shift) {
    const UiRect& r = e.rect;
    if (image.sprite) {
        const Vec2 size = r.Size();
        const Vec2 centre = r.Centre() + shift;
        // Sprite shapes live in a y-up frame centred on the origin, one unit to the image's full
        // size. The point (0.5, 0.5) therefore lands on the top right corner of the rectangle.
        const Affine2 toScreen{size.x, 0, 0, -size.y, centre.x, centre.y};
        const auto& shapes = image.sprite->shapes;
        for (size_t i = 0; i < shapes.size(); ++i) {
            painter_.Paint(batch, shapes[i], geometry_.Shape(image.sprite, i, toScreen.Upright()),
                           toScreen, color);
        }
        return;
    }
    // Without a centre the fill is fully transparent, which leaves just the outline.
    const Color fill = image.fillCenter ? color : Color{0, 0, 0, 0};
    painter_.PaintRoundedRect(batch, r.min + shift, r.max + shift, image.cornerRadius * e.scale,
                              fill, OutlineColor(image, color), image.outlineWidth * e.scale);
}

// Only the alpha of the image's colour carries over: the outline fades with the image but keeps
// its own hue, so a pressed button's darker tint does not touch it.
Color CanvasRenderer::OutlineColor(const Image& image, Color color) {
    return Tinted(image.outlineColor, {255, 255, 255, color.a});
}

// The key holds what changes the pixels, not where the image stands, so equal images in different
// places can share a picture. The box must enclose all that PaintImage will draw, or the picture
// would be cut off at its edges.
bool CanvasRenderer::DrawPicture(const UiElement& e, const Image& image, Color color) {
    const UiRect& r = e.rect;
    PictureKey key{image.sprite.get(), r.Size(), color};
    Vec2 min = r.min, max = r.max;
    if (image.sprite) {
        const SpriteBounds& b = geometry_.Bounds(image.sprite);
        // Flipping y swaps the bounds: with the centre at 100, a height of 40 and bounds from -0.5
        // to 0.25, the box runs from 90 to 120.
        min = {r.Centre().x + b.min.x * key.scale.x, r.Centre().y - b.max.y * key.scale.y};
        max = {r.Centre().x + b.max.x * key.scale.x, r.Centre().y - b.min.y * key.scale.y};
    } else {
        key.outline = OutlineColor(image, color);
        key.radius = image.cornerRadius * e.scale;
        key.line = image.outlineWidth * e.scale;
        // Mitred corners reach out further than half the outline.
        const Vec2 pad{key.line * 2 + 1, key.line * 2 + 1};
        min = min - pad;
        max = max + pad;
    }
    return pictures_.Draw(
        key, image.sprite, PictureBox::Around(min, max), PicturePlacement{},
        [&](GeometryBatch& batch, Vec2 shift) { PaintImage(batch, e, image, color, shift); },
        [this] { batch_.Flush(sdl_); });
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
    // The quad needs its own texture, so the untextured shapes before it go out first, and the
    // quad is flushed alone at the end.
    batch_.Flush(sdl_);
    const UiRect& r = e.rect;
    const UiRect& uv = image.uvRect;
    const Color c = image.color;
    // `uvRect` counts v from the bottom and the texture from the top, hence 1 - v. A rectangle
    // with v from 0 to 0.25 reads rows 0.75 to 1, the bottom quarter.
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
    // The font cache copies straight to the renderer, so shapes that belong under the text must be
    // there already.
    batch_.Flush(sdl_);
    const int pixels = TextPixels(text, e, ui_.textScale,
                                  [&](int p) { return fonts_.Measure(text.text, p, text.bold); });
    const Vec2 size = fonts_.Measure(text.text, pixels, text.bold);
    const UiRect& r = e.rect;
    float x = r.min.x;
    if (text.alignment == TextAlign::Center) {
        x = r.Centre().x - size.x * 0.5f;
    } else if (text.alignment == TextAlign::Right) {
        x = r.max.x - size.x;
    }
    // Whole pixels keep the glyph copies from being smeared between neighbouring pixels.
    const Vec2 topLeft{std::round(x), std::round(r.Centre().y - size.y * 0.5f)};
    if (text.shadowColor.a > 0 && QualitySettings::TextShadows()) {
        // At 32 pixels the shadow is 1.92, rounded to 2 pixels; small text still gets 1. Shadow,
        // outline and letters are drawn in that order, each over the last.
        const float d = std::max(1.0f, std::round(static_cast<float>(pixels) * kShadowOffset));
        fonts_.Draw(text.text, pixels, text.bold, topLeft + Vec2{d, d}, text.shadowColor);
    }
    if (text.outlineColor.a > 0) {
        DrawOutline(text, pixels, topLeft);
    }
    fonts_.Draw(text.text, pixels, text.bold, topLeft, text.color);
}

// The letters drawn eight times around their place, so that they read on any background.
void CanvasRenderer::DrawOutline(const Text& text, int pixels, Vec2 topLeft) {
    const float d = std::max(1.0f, std::round(static_cast<float>(pixels) * kOutlineWidth));
    for (const Vec2 step : {Vec2{-1, -1}, Vec2{0, -1}, Vec2{1, -1}, Vec2{-1, 0}, Vec2{1, 0},
                            Vec2{-1, 1}, Vec2{0, 1}, Vec2{1, 1}}) {
        fonts_.Draw(text.text, pixels, text.bold, topLeft + step * d, text.outlineColor);
    }
}

} // namespace engine
