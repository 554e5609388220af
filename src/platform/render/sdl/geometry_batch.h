#pragma once

// Triangles gathered in screen pixels and handed to SDL_RenderGeometry in one call per
// texture, and untextured rectangles filled in their place among them. The buffers are kept
// between frames, so a steady scene allocates nothing.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/sdl/affine.h"

#include <SDL.h>

#include <vector>

namespace engine {

class GeometryBatch {
public:
    void Clear();
    bool Empty() const { return indices_.empty() && rects_.empty(); }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int IndexCount() const { return static_cast<int>(indices_.size()); }
    const std::vector<SDL_Vertex>& vertices() const { return vertices_; }
    const std::vector<int>& indices() const { return indices_; }

    int AddVertex(Vec2 position, Color color, Vec2 uv = {});
    void AddTriangle(int a, int b, int c);
    // A convex polygon as a fan from its first point.
    void AddConvex(const Vec2* points, int count, Color color);
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Color color);
    void AddLine(Vec2 from, Vec2 to, float width, Color color);
    // A closed outline with mitred corners, `width` pixels wide, centred on the edges.
    void AddOutline(const Vec2* points, int count, float width, Color color);
    // Whole pixels, filled as one SDL rectangle: far faster than triangles for wide ones.
    void AddRect(int x, int y, int width, int height, Color color);
    // Turns the rectangles into triangles in their place, for code that reads triangles only.
    void RectsToTriangles();

    // Moves the vertices added from `firstVertex` on.
    void TransformSince(int firstVertex, const Affine2& transform);

    // Draws what was gathered (with `texture`, if any) and clears.
    void Flush(SDL_Renderer* renderer, SDL_Texture* texture = nullptr);
    // Draws `count` indices from `first` on, untextured, and keeps them. Rectangles are
    // drawn only by a whole flush.
    void Draw(SDL_Renderer* renderer, int first, int count) const;

private:
    struct FilledRect {
        int before; // the index it is drawn before
        SDL_Rect rect;
        Color color;
    };
    bool OpaqueTriangle(int first) const;
    int RunEnd(int start, int end) const;
    float RunPixels(int start, int stop) const;
    static void Fill(SDL_Renderer* renderer, const FilledRect& rect, SDL_BlendMode blend);

    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<FilledRect> rects_;
    std::vector<int> spare_; // kept for turning rectangles into triangles
};

} // namespace engine
