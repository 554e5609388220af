#include "platform/render/sdl/shape_painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kTwoPi = 6.2831853f;
constexpr float kSpokeWidth = 0.1f;  // of the radius
constexpr float kSpokeInner = 0.18f; // hub, of the radius
constexpr float kSpokeOuter = 0.82f;
constexpr int kCornerSegments = 6;

void Transform(const std::vector<Vec2>& local, const Affine2& m, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : local) {
        out.push_back(m.Apply(p));
    }
}

} // namespace

int ShapePainter::CircleSegments(float radiusPixels) {
    return std::clamp(static_cast<int>(radiusPixels * 0.5f) + 10, 12, 64);
}

void ShapePainter::Paint(GeometryBatch& batch, const SpriteShape& shape,
                         const ShapeGeometry& geometry, const Affine2& toScreen, Color tint) {
    const Color fill = Tinted(shape.fill, tint);
    const Color outline = Tinted(shape.outline, tint);
    switch (shape.kind) {
    case ShapeKind::Polygon:
        PaintPolygon(batch, shape, geometry, toScreen, fill);
        break;
    case ShapeKind::Rectangle: {
        const Vec2 h = shape.size * 0.5f;
        const Vec2 o = shape.offset;
        scratch_ = {{o.x - h.x, o.y - h.y},
                    {o.x + h.x, o.y - h.y},
                    {o.x + h.x, o.y + h.y},
                    {o.x - h.x, o.y + h.y}};
        for (Vec2& p : scratch_) {
            p = toScreen.Apply(p);
        }
        if (fill.a > 0) {
            batch.AddConvex(scratch_.data(), 4, fill);
        }
        break;
    }
    case ShapeKind::Circle:
        PaintCircle(batch, shape, toScreen, fill, outline);
        return;
    }
    if (outline.a > 0) {
        batch.AddOutline(scratch_.data(), static_cast<int>(scratch_.size()),
                         shape.outlineWidth * toScreen.MeanScale(), outline);
    }
}

void ShapePainter::PaintPolygon(GeometryBatch& batch, const SpriteShape& shape,
                                const ShapeGeometry& geometry, const Affine2& toScreen,
                                Color fill) {
    Transform(shape.points, toScreen, scratch_);
    if (fill.a == 0) {
        return;
    }
    if (toScreen.Upright() && !geometry.columns.empty()) {
        for (const Column& column : geometry.columns) {
            PaintColumn(batch, column, toScreen, fill);
        }
        rects_.Flush(batch, fill);
        return;
    }
    const std::vector<int>& triangles = geometry.triangles;
    const int first = batch.VertexCount();
    for (Vec2 p : scratch_) {
        batch.AddVertex(p, fill);
    }
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        batch.AddTriangle(first + triangles[i], first + triangles[i + 1], first + triangles[i + 2]);
    }
}

// Rows and the column's sides fall on whole pixels, so neighbouring columns meet without a
// seam and their rectangles join into SDL fills.
void ShapePainter::PaintColumn(GeometryBatch& batch, const Column& column, const Affine2& toScreen,
                               Color fill) {
    float left = std::round(toScreen.a * column.x0 + toScreen.tx);
    float right = std::round(toScreen.a * column.x1 + toScreen.tx);
    auto row = [&](float y) { return toScreen.d * y + toScreen.ty; };
    float upper0 = std::min(row(column.top0), row(column.bottom0));
    float lower0 = std::max(row(column.top0), row(column.bottom0));
    float upper1 = std::min(row(column.top1), row(column.bottom1));
    float lower1 = std::max(row(column.top1), row(column.bottom1));
    if (left > right) {
        std::swap(left, right);
        std::swap(upper0, upper1);
        std::swap(lower0, lower1);
    }
    if (right <= left || right < 0 || left > screen_.x) {
        return;
    }
    const float top = std::round(std::max(upper0, upper1));
    const float bottom = std::round(std::min(lower0, lower1));
    if (bottom <= top) {
        batch.AddQuad({left, upper0}, {right, upper1}, {right, lower1}, {left, lower0}, fill);
        return;
    }
    // Rows off the screen cost SDL nothing, but would keep rectangles from joining.
    rects_.Add(static_cast<int>(left), static_cast<int>(right),
               static_cast<int>(std::max(top, -1.0f)),
               static_cast<int>(std::min(bottom, screen_.y + 1)));
    // The caps reach a row into an opaque rectangle: SDL may leave a triangle's last row out.
    const float overlap = fill.a == SDL_ALPHA_OPAQUE ? 1 : 0;
    if (std::min(upper0, upper1) < top) {
        batch.AddQuad({left, upper0}, {right, upper1}, {right, top + overlap},
                      {left, top + overlap}, fill);
    }
    if (std::max(lower0, lower1) > bottom) {
        batch.AddQuad({left, bottom - overlap}, {right, bottom - overlap}, {right, lower1},
                      {left, lower0}, fill);
    }
}

void ShapePainter::PaintCircle(GeometryBatch& batch, const SpriteShape& shape,
                               const Affine2& toScreen, Color fill, Color outline) {
    const float scale = toScreen.MeanScale();
    const int segments = CircleSegments(shape.radius * scale);
    scratch_.clear();
    for (int i = 0; i < segments; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(segments);
        scratch_.push_back(toScreen.Apply({shape.offset.x + shape.radius * std::cos(angle),
                                           shape.offset.y + shape.radius * std::sin(angle)}));
    }
    if (fill.a > 0) {
        batch.AddConvex(scratch_.data(), segments, fill);
    }
    if (outline.a > 0) {
        batch.AddOutline(scratch_.data(), segments, shape.outlineWidth * scale, outline);
    }
    if (shape.spokes > 0) {
        PaintSpokes(batch, shape, toScreen,
                    outline.a > 0 ? outline : Tinted(fill, {90, 90, 90, 255}));
    }
}

void ShapePainter::PaintSpokes(GeometryBatch& batch, const SpriteShape& shape,
                               const Affine2& toScreen, Color color) {
    const float width = shape.radius * kSpokeWidth * toScreen.MeanScale();
    for (int i = 0; i < shape.spokes; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(shape.spokes);
        const Vec2 dir{std::cos(angle), std::sin(angle)};
        batch.AddLine(toScreen.Apply(shape.offset + dir * (shape.radius * kSpokeInner)),
                      toScreen.Apply(shape.offset + dir * (shape.radius * kSpokeOuter)), width,
                      color);
    }
}

void ShapePainter::PaintRoundedRect(GeometryBatch& batch, Vec2 min, Vec2 max, float radius,
                                    Color fill, Color outline, float outlineWidth) {
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const Vec2 centres[] = {{max.x - radius, max.y - radius},
                            {min.x + radius, max.y - radius},
                            {min.x + radius, min.y + radius},
                            {max.x - radius, min.y + radius}};
    scratch_.clear();
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float angle = kTwoPi * 0.25f *
                                (static_cast<float>(corner) +
                                 static_cast<float>(i) / static_cast<float>(kCornerSegments));
            scratch_.push_back(centres[corner] +
                               Vec2{std::cos(angle) * radius, std::sin(angle) * radius});
        }
    }
    const int count = static_cast<int>(scratch_.size());
    if (fill.a > 0) {
        batch.AddConvex(scratch_.data(), count, fill);
    }
    if (outline.a > 0) {
        batch.AddOutline(scratch_.data(), count, outlineWidth, outline);
    }
}

} // namespace engine
