/*
 * Collects coloured triangles in one vertex and one index list and hands them to SDL in a single
 * call. The shape methods append vertices first and then triangles that refer to them by absolute
 * index, so shapes can follow one another freely. TransformSince can move what was added last, and
 * Flush draws the lot and empties the batch.
 */
#include "platform/render/geometry_batch.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sharp corners are cut at this many half-widths, so thin spikes do not shoot out.
constexpr float kMiterLimit = 3;

Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
    // A vector too short to have a direction gives zero instead of a huge or undefined result.
    return length > 1e-6f ? v * (1 / length) : Vec2{};
}

Vec2 Perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

// The offset of a mitred corner between the edges into and out of `p`.
Vec2 MiterOffset(Vec2 previous, Vec2 p, Vec2 next, float halfWidth) {
    const Vec2 n0 = Perpendicular(Normalized(p - previous));
    const Vec2 n1 = Perpendicular(Normalized(next - p));
    Vec2 miter = Normalized(n0 + n1);
    const float cosine = miter.x * n1.x + miter.y * n1.y;
    // Where the path doubles back, the two normals cancel and there is no bisector, so the
    // outgoing edge's normal is used. This also keeps the division below away from zero.
    if (cosine < 1e-3f) {
        return n1 * halfWidth;
    }
    // Dividing by the cosine keeps both edges at full width: at a right angle it is about 0.707,
    // so a half-width of 1 reaches 1.41 at the corner.
    const float length = std::min(halfWidth / cosine, halfWidth * kMiterLimit);
    return miter * length;
}

} // namespace

void GeometryBatch::Clear() {
    vertices_.clear();
    indices_.clear();
}

int GeometryBatch::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices_.push_back(
        {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

void GeometryBatch::AddTriangle(int a, int b, int c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
}

void GeometryBatch::AddConvex(const Vec2* points, int count, Color color) {
    if (count < 3) {
        return;
    }
    const int first = AddVertex(points[0], color);
    for (int i = 1; i < count; ++i) {
        AddVertex(points[i], color);
    }
    // A fan around the first point: five points starting at index 10 give (10, 11, 12), (10, 12,
    // 13) and (10, 13, 14). This fills the shape correctly only if it is convex.
    for (int i = 1; i + 1 < count; ++i) {
        AddTriangle(first, first + i, first + i + 1);
    }
}

void GeometryBatch::AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color) {
    const Vec2 corners[] = {p0, p1, p2, p3};
    AddConvex(corners, 4, color);
}

void GeometryBatch::AddLine(Vec2 from, Vec2 to, float width, Color color) {
    const Vec2 n = Perpendicular(Normalized(to - from)) * (width * 0.5f);
    AddQuad(from + n, to + n, to - n, from - n, color);
}

void GeometryBatch::AddOutline(const Vec2* points, int count, float width, Color color) {
    if (count < 2 || width <= 0) {
        return;
    }
    const float half = width * 0.5f;
    const int first = VertexCount();
    for (int i = 0; i < count; ++i) {
        const Vec2 previous = points[(i + count - 1) % count];
        const Vec2 next = points[(i + 1) % count];
        const Vec2 offset = MiterOffset(previous, points[i], next, half);
        // Each point adds a pair, so point i owns vertices first + 2i and first + 2i + 1; the loop
        // below relies on that order.
        AddVertex(points[i] + offset, color);
        AddVertex(points[i] - offset, color);
    }
    for (int i = 0; i < count; ++i) {
        const int a = first + 2 * i;
        // The remainder closes the ring: with four points, the last pair at first + 6 joins back
        // to first.
        const int b = first + 2 * ((i + 1) % count);
        AddTriangle(a, b, a + 1);
        AddTriangle(a + 1, b, b + 1);
    }
}

// `firstVertex` is the vertex count taken before the shapes to be moved were added; everything
// from there to the end is transformed.
void GeometryBatch::TransformSince(int firstVertex, const Affine2& transform) {
    for (size_t i = static_cast<size_t>(firstVertex); i < vertices_.size(); ++i) {
        const Vec2 p = transform.Apply({vertices_[i].position.x, vertices_[i].position.y});
        vertices_[i].position = {p.x, p.y};
    }
}

void GeometryBatch::Flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (!indices_.empty() && renderer != nullptr) {
        SDL_RenderGeometry(renderer, texture, vertices_.data(), VertexCount(), indices_.data(),
                           IndexCount());
    }
    // The batch is emptied even when nothing could be drawn, so old geometry does not leak into
    // the next batch.
    Clear();
}

} // namespace engine
