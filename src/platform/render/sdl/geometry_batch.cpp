/*
 * Gathers shapes as coloured vertices and index triples, keeps whole-pixel rectangles in a list of
 * their own, and replays both in the order they were added. The shape methods only append; a
 * rectangle records the index count at the moment it came in, and that is its place among the
 * triangles. An untextured Flush draws the triangles up to each rectangle, fills it, then goes on,
 * and clears at the end. Draw and a textured Flush pass rectangles by, so code that relies on them
 * must call RectsToTriangles first.
 */
#include "platform/render/sdl/geometry_batch.h"

#include "platform/render/sdl/software_triangles.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Sharp corners are cut at this many half-widths, so thin spikes do not shoot out.
constexpr float kMiterLimit = 3;
// Pixels an opaque run needs to be worth an unblended call of its own on a graphics card.
constexpr float kLeastOpaqueRun = 4096;

// Points that coincide have no direction; they give a zero vector instead of a division by zero,
// so a line of no length collapses to nothing.
Vec2 Normalized(Vec2 v) {
    const float length = v.Length();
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
    // The cosine of half the turn. At a right angle it is about 0.707, so the offset grows to 1.41
    // half-widths, which keeps both edges at full width.
    const float cosine = miter.x * n1.x + miter.y * n1.y;
    // When the outline doubles straight back, the two normals cancel and the division below would
    // blow up, so the outgoing edge's own normal is used.
    if (cosine < 1e-3f) {
        return n1 * halfWidth;
    }
    // The limit takes over below a cosine of 1/3: with a half-width of 2 and a cosine of 0.2, a
    // length of 10 is cut to 6.
    const float length = std::min(halfWidth / cosine, halfWidth * kMiterLimit);
    return miter * length;
}

// A failed query counts as a graphics card.
bool DrawsInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

bool Opaque(const SDL_Vertex& v) {
    return v.color.a == SDL_ALPHA_OPAQUE;
}

} // namespace

void GeometryBatch::Clear() {
    vertices_.clear();
    indices_.clear();
    rects_.clear();
}

int GeometryBatch::AddVertex(Vec2 position, Color color, Vec2 uv) {
    vertices_.push_back(
        {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    return static_cast<int>(vertices_.size()) - 1;
}

// Indices go in by whole triples, which the loops stepping by three rely on.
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
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4, counted from `first`.
    for (int i = 1; i + 1 < count; ++i) {
        AddTriangle(first, first + i, first + i + 1);
    }
}

// Split across p1-p3 rather than fanned from p0: SDL's software renderer fills a rectangle's
// two halves about twice as fast that way.
void GeometryBatch::AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color) {
    const int first = AddVertex(p0, color);
    AddVertex(p1, color);
    AddVertex(p2, color);
    AddVertex(p3, color);
    AddTriangle(first, first + 1, first + 3);
    AddTriangle(first + 1, first + 2, first + 3);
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
        // Adding `count` keeps the remainder from going negative at the first corner, whose
        // previous one is the last.
        const Vec2 previous = points[(i + count - 1) % count];
        const Vec2 next = points[(i + 1) % count];
        const Vec2 offset = MiterOffset(previous, points[i], next, half);
        AddVertex(points[i] + offset, color);
        AddVertex(points[i] - offset, color);
    }
    // Corner i owns vertices first + 2i and the one after it, on opposite sides of the edge. The
    // remainder closes the ring: with four corners, the last edge joins pair 6-7 back to pair 0-1.
    for (int i = 0; i < count; ++i) {
        const int a = first + 2 * i;
        const int b = first + 2 * ((i + 1) % count);
        AddTriangle(a, b, a + 1);
        AddTriangle(a + 1, b, b + 1);
    }
}

void GeometryBatch::AddRect(int x, int y, int width, int height, Color color) {
    // After two triangles the index count is 6, so the rectangle is drawn after them and before
    // the third. The count only grows while shapes are added, so the list stays sorted by it.
    rects_.push_back({IndexCount(), {x, y, width, height}, color});
}

void GeometryBatch::RectsToTriangles() {
    if (rects_.empty()) {
        return;
    }
    std::vector<int>& indices = spare_;
    indices.clear();
    size_t r = 0;
    // The loop runs one step past the last triangle, so that rectangles added after it are placed
    // too.
    for (size_t i = 0; i <= indices_.size(); i += 3) {
        for (; r < rects_.size() && rects_[r].before == static_cast<int>(i); ++r) {
            const SDL_Rect& q = rects_[r].rect;
            const Color c = rects_[r].color;
            // The corners go to the end of the vertices; drawing order comes from the indices
            // alone.
            const int first = AddVertex({static_cast<float>(q.x), static_cast<float>(q.y)}, c);
            AddVertex({static_cast<float>(q.x + q.w), static_cast<float>(q.y)}, c);
            AddVertex({static_cast<float>(q.x + q.w), static_cast<float>(q.y + q.h)}, c);
            AddVertex({static_cast<float>(q.x), static_cast<float>(q.y + q.h)}, c);
            indices.insert(indices.end(),
                           {first, first + 1, first + 3, first + 1, first + 2, first + 3});
        }
        if (i < indices_.size()) {
            indices.insert(indices.end(), indices_.begin() + static_cast<long>(i),
                           indices_.begin() + static_cast<long>(i) + 3);
        }
    }
    // The old index buffer becomes the spare, and its storage serves the next call.
    std::swap(indices_, spare_);
    rects_.clear();
}

void GeometryBatch::TransformSince(int firstVertex, const Affine2& transform) {
    // Only vertices move: rectangles still waiting in their own list stay where they are.
    for (size_t i = static_cast<size_t>(firstVertex); i < vertices_.size(); ++i) {
        const Vec2 p = transform.Apply({vertices_[i].position.x, vertices_[i].position.y});
        vertices_[i].position = {p.x, p.y};
    }
}

// `first` is a position in the index list. One translucent corner is enough to need blending,
// since colours are interpolated across the triangle.
bool GeometryBatch::OpaqueTriangle(int first) const {
    return Opaque(vertices_[indices_[first]]) && Opaque(vertices_[indices_[first + 1]]) &&
           Opaque(vertices_[indices_[first + 2]]);
}

void GeometryBatch::Flush(SDL_Renderer* renderer, SDL_Texture* texture) {
    if (renderer == nullptr) {
        Clear();
        return;
    }
    if (texture != nullptr && !indices_.empty()) {
        SDL_RenderGeometry(renderer, texture, vertices_.data(), VertexCount(), indices_.data(),
                           IndexCount());
    } else if (texture == nullptr) {
        SDL_BlendMode kept = SDL_BLENDMODE_BLEND;
        SDL_GetRenderDrawBlendMode(renderer, &kept);
        int drawn = 0;
        // With 12 indices and a rectangle placed at 6, this draws indices 0 to 5, the rectangle,
        // then 6 to 11. For rectangles that share a place, the draw between them has a count of 0
        // and returns at once.
        for (const FilledRect& rect : rects_) {
            Draw(renderer, drawn, rect.before - drawn);
            Fill(renderer, rect, kept);
            drawn = rect.before;
        }
        Draw(renderer, drawn, IndexCount() - drawn);
    }
    Clear();
}

void GeometryBatch::Fill(SDL_Renderer* renderer, const FilledRect& rect, SDL_BlendMode blend) {
    const Color c = rect.color;
    SDL_SetRenderDrawBlendMode(renderer, c.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : blend);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer, &rect.rect);
    // Draw reads the renderer's mode as the one to use for translucent triangles, so an unblended
    // mode left behind here would spoil those that follow.
    SDL_SetRenderDrawBlendMode(renderer, blend);
}

// On SDL's software renderer the window's triangles go straight into its pixels. Into a
// picture, opaque triangles are drawn without blending, which SDL fills faster. On a graphics
// card blending costs nothing but each change of it is a call of its own, so there a small
// opaque run between translucent ones (a shape's fill between the smooth edges around it) is
// blended with them: a blended opaque pixel is the same pixel.
void GeometryBatch::Draw(SDL_Renderer* renderer, int first, int count) const {
    if (count <= 0) {
        return;
    }
    SDL_BlendMode kept = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawBlendMode(renderer, &kept);
    SoftwareTarget target;
    // Pixels are written directly only under the ordinary blend mode; with another one SDL does
    // the drawing.
    if (kept == SDL_BLENDMODE_BLEND && FindSoftwareTarget(renderer, target)) {
        FillTriangles(target, vertices_.data(), indices_.data() + first, count, true);
        return;
    }
    const bool software = DrawsInSoftware(renderer);
    const auto unblended = [&](int start, int stop) {
        return OpaqueTriangle(start) && (software || RunPixels(start, stop) >= kLeastOpaqueRun);
    };
    const int end = first + count;
    for (int start = first; start < end;) {
        int stop = RunEnd(start, end);
        const bool opaque = unblended(start, stop);
        // A blended call swallows the runs after it until one is worth drawing unblended. On a
        // graphics card, an opaque run of 500 pixels between two translucent ones joins them in
        // one call, while one of 5000 ends the call.
        while (!opaque && stop < end) {
            const int next = RunEnd(stop, end);
            if (unblended(stop, next)) {
                break;
            }
            stop = next;
        }
        SDL_SetRenderDrawBlendMode(renderer, opaque ? SDL_BLENDMODE_NONE : kept);
        SDL_RenderGeometry(renderer, nullptr, vertices_.data(), VertexCount(),
                           indices_.data() + start, stop - start);
        start = stop;
    }
    SDL_SetRenderDrawBlendMode(renderer, kept);
}

// Where the triangles from index `start` on stop being all opaque, or all not.
int GeometryBatch::RunEnd(int start, int end) const {
    const bool opaque = OpaqueTriangle(start);
    int stop = start + 3;
    while (stop < end && OpaqueTriangle(stop) == opaque) {
        stop += 3;
    }
    return stop;
}

float GeometryBatch::RunPixels(int start, int stop) const {
    float area = 0;
    for (int i = start; i < stop; i += 3) {
        const SDL_FPoint a = vertices_[static_cast<size_t>(indices_[i])].position;
        const SDL_FPoint b = vertices_[static_cast<size_t>(indices_[i + 1])].position;
        const SDL_FPoint c = vertices_[static_cast<size_t>(indices_[i + 2])].position;
        // Half the cross product of two sides, made positive because triangles may wind either
        // way. The halves of a 100 by 50 rectangle add up to 5000, enough for a call of its own;
        // overlapping triangles are counted twice.
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace engine
