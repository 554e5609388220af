/*
 * Turns sprite shapes and rounded panels into triangles in a batch. Each painting method leaves
 * the shape's closed outline, in screen pixels, in scratch_; the outline and the smooth fringe are
 * then built from it, so nothing may overwrite it in between. Upright polygons with columns are
 * filled by whole-pixel rectangles gathered in rects_, others by their triangle list. Fills come
 * first, then the outline, then the fringe, and a circle's spokes last, on top.
 */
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
constexpr float kFringePixels = 1;
constexpr float kLongestMitre = 2; // of the fringe, at sharp corners

// A zero vector stays zero instead of dividing by zero, so repeated points get an empty normal.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    return length > 0 ? v * (1 / length) : Vec2{};
}

// Gives twice the area, as only the sign is used: the square (0,0), (1,0), (1,1), (0,1) gives 2,
// and the same points in reverse give -2. An empty list gives 0.
float SignedArea(const std::vector<Vec2>& points) {
    float area = 0;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        area += points[j].x * points[i].y - points[i].x * points[j].y;
    }
    return area;
}

void Transform(const std::vector<Vec2>& local, const Affine2& m, std::vector<Vec2>& out) {
    out.clear();
    for (Vec2 p : local) {
        out.push_back(m.Apply(p));
    }
}

} // namespace

int ShapePainter::CircleSegments(float radiusPixels) {
    // A radius of 3 pixels gives 11, raised to 12; 40 gives 30; from 108 up it stays at 64.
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
    // Returns instead of breaking, because PaintCircle adds its own outline and fringe and must do
    // so before the spokes.
    case ShapeKind::Circle:
        PaintCircle(batch, shape, toScreen, fill, outline);
        return;
    }
    const float outlineWidth = shape.outlineWidth * toScreen.MeanScale();
    if (outline.a > 0) {
        batch.AddOutline(scratch_.data(), static_cast<int>(scratch_.size()), outlineWidth, outline);
    }
    SmoothBorder(batch, fill, outline, outlineWidth);
}

void ShapePainter::SmoothBorder(GeometryBatch& batch, Color fill, Color outline,
                                float outlineWidth) {
    if (!smooth_ || scratch_.size() < 3) {
        return;
    }
    // A visible outline reaches half its width beyond the shape, so the fade starts there; without
    // one it starts at the edge of the fill. With neither visible there is nothing to fade.
    if (outline.a > 0) {
        Fringe(batch, outlineWidth * 0.5f, outline);
    } else if (fill.a > 0) {
        Fringe(batch, 0, fill);
    }
}

void ShapePainter::Fringe(GeometryBatch& batch, float offset, Color color) {
    const size_t n = scratch_.size();
    // The points may run either way round, and a flip reverses them, so the sign of the area makes
    // the normals point outward. In the unit square with positive area, the edge (1,0) gets the
    // normal (0,-1), away from the inside.
    const float outward = SignedArea(scratch_) > 0 ? 1.0f : -1.0f;
    normals_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Vec2 d = scratch_[(i + 1) % n] - scratch_[i];
        normals_[i] = Normalized(Vec2{d.y, -d.x} * outward);
    }
    const Color clear{color.r, color.g, color.b, 0};
    const int first = batch.VertexCount();
    for (size_t i = 0; i < n; ++i) {
        const Vec2 before = normals_[(i + n - 1) % n];
        const Vec2 after = normals_[i];
        const Vec2 mitre = Normalized(before + after);
        // This is the cosine of half the turn at the corner. Dividing by it keeps the band equally
        // wide along both edges: a right angle gives 0.71, so the corner moves 1.41 pixels for a
        // fringe of 1. The lower limit of 0.5 stops sharp corners from shooting out, and prevents
        // a division by zero when the two normals cancel out.
        const float along = std::max(mitre.x * after.x + mitre.y * after.y, 1 / kLongestMitre);
        const Vec2 p = scratch_[i] + mitre * (offset / along);
        batch.AddVertex(p, color);
        batch.AddVertex(p + mitre * (kFringePixels / along), clear);
    }
    const Vec2 margin{kFringePixels + offset, kFringePixels + offset};
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const Vec2 a = scratch_[i], b = scratch_[j];
        // An edge wholly beyond one side of the screen gets no triangles. Its vertices were added
        // all the same, so the index arithmetic below holds for the other edges.
        if (std::max(a.x, b.x) < -margin.x || std::min(a.x, b.x) > screen_.x + margin.x ||
            std::max(a.y, b.y) < -margin.y || std::min(a.y, b.y) > screen_.y + margin.y) {
            continue;
        }
        // Corner i owns two vertices in a row, the coloured one at first + 2i and the clear one
        // after it; the last edge wraps round to corner 0.
        const int ai = first + static_cast<int>(2 * i), bi = first + static_cast<int>(2 * j);
        batch.AddTriangle(ai, bi, bi + 1);
        batch.AddTriangle(ai, bi + 1, ai + 1);
    }
}

void ShapePainter::PaintPolygon(GeometryBatch& batch, const SpriteShape& shape,
                                const ShapeGeometry& geometry, const Affine2& toScreen,
                                Color fill) {
    // Done even for a clear fill, because the caller still draws the outline and fringe from
    // scratch_.
    Transform(shape.points, toScreen, scratch_);
    if (fill.a == 0) {
        return;
    }
    // Columns have vertical sides, which stay vertical only without a turn. The flush waits until
    // the last column is added, since only rectangles gathered together can join.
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
    // The indices refer to the shape's own points. The transformed ones were added in the same
    // order, so adding first is enough.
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
    // The scale d may be negative, which puts a column's top below its bottom on the screen; the
    // min and max sort that out at each side.
    auto row = [&](float y) { return toScreen.d * y + toScreen.ty; };
    float upper0 = std::min(row(column.top0), row(column.bottom0));
    float lower0 = std::max(row(column.top0), row(column.bottom0));
    float upper1 = std::min(row(column.top1), row(column.bottom1));
    float lower1 = std::max(row(column.top1), row(column.bottom1));
    // A mirrored sprite reverses the sides, and the heights must change places with them or the
    // slopes would lean the wrong way.
    if (left > right) {
        std::swap(left, right);
        std::swap(upper0, upper1);
        std::swap(lower0, lower1);
    }
    // A column thinner than a pixel can round to no width at all; its neighbours meet at that same
    // pixel, so no gap is left.
    if (right <= left || right < 0 || left > screen_.x) {
        return;
    }
    // Between these rows the column is full from side to side. Upper ends at 10.2 and 14.6 and
    // lower ends at 30.4 and 27.3 give a rectangle from 15 to 27, with a sloping cap above and
    // another below.
    const float top = std::round(std::max(upper0, upper1));
    const float bottom = std::round(std::min(lower0, lower1));
    // The slopes leave no full row, so the column is one quad with its true edges.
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
    // The overlap is zero for a translucent fill, where a row covered twice would be blended twice
    // and show as a stripe.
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
        // The points go through the matrix one by one, so an uneven scale gives an ellipse, while
        // the segment count and the outline width use the mean scale.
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
    SmoothBorder(batch, fill, outline, shape.outlineWidth * scale);
    if (shape.spokes > 0) {
        PaintSpokes(batch, shape, toScreen,
                    outline.a > 0 ? outline : Tinted(fill, {90, 90, 90, 255}));
    }
}

void ShapePainter::PaintSpokes(GeometryBatch& batch, const SpriteShape& shape,
                               const Affine2& toScreen, Color color) {
    // With radius 0.5 at 100 pixels a unit, a spoke is 5 pixels wide and runs from 9 to 41 pixels
    // from the centre. Both ends go through the matrix, so the spokes turn with the sprite.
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
    // Half the shorter side is the most that fits: a 40 by 20 box asked for 15 gets 10, and its
    // short ends become half circles. The max corner must not lie below min on either axis, as
    // that would make the upper limit negative.
    radius = std::clamp(radius, 0.0f, std::min(max.x - min.x, max.y - min.y) * 0.5f);
    const Vec2 centres[] = {{max.x - radius, max.y - radius},
                            {min.x + radius, max.y - radius},
                            {min.x + radius, min.y + radius},
                            {max.x - radius, min.y + radius}};
    scratch_.clear();
    // The centres are listed in the order of the quarter turns, so corner 0 sweeps from the +x
    // direction to +y around the (max, max) centre. Each arc adds 7 points, 28 in all, and the
    // straight sides arise between the last point of one arc and the first of the next.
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
    SmoothBorder(batch, fill, outline, outlineWidth);
}

} // namespace engine
