/*
 * Cuts a polygon into triangles by removing one convex corner at a time from a ring of point
 * indices. The ring is first put in counter-clockwise order, which the corner tests rely on, while
 * the indices keep referring to the caller's points.
 */
#include "platform/render/sdl/triangulate.h"

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

// Twice the signed area of the triangle o, a, b: positive when the turn is counter-clockwise, zero
// when the points are in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Strictly inside: points on an edge (collinear runs of an outline) do not block an ear.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) > 0 && Cross(b, c, p) > 0 && Cross(c, a, p) > 0;
}

bool IsEar(const std::vector<Vec2>& pts, const std::vector<int>& ring, size_t i) {
    const size_t n = ring.size();
    const int ia = ring[(i + n - 1) % n];
    const int ib = ring[i];
    const int ic = ring[(i + 1) % n];
    const Vec2 a = pts[ia], b = pts[ib], c = pts[ic];
    if (Cross(a, b, c) <= 0) {
        return false; // reflex or flat corner
    }
    for (int other : ring) {
        if (other != ia && other != ib && other != ic && !(pts[other] == a) && !(pts[other] == b) &&
            !(pts[other] == c) && Inside(pts[other], a, b, c)) {
            return false;
        }
    }
    return true;
}

} // namespace

float SignedArea(const std::vector<Vec2>& points) {
    float twice = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec2 p = points[i];
        const Vec2 q = points[(i + 1) % points.size()];
        // Shoelace sum: the unit square (0,0), (1,0), (1,1), (0,1) adds 0 + 1 + 1 + 0 = 2, so its
        // area is 1; clockwise it is -1.
        twice += p.x * q.y - q.x * p.y;
    }
    return twice * 0.5f;
}

void Triangulate(const std::vector<Vec2>& points, std::vector<int>& triangles) {
    std::vector<int> ring(points.size());
    std::iota(ring.begin(), ring.end(), 0);
    if (SignedArea(points) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    size_t i = 0;
    size_t sinceLastEar = 0;
    // A full lap without an ear ends the loop, so an outline that cannot be cut further does not
    // hang it. Fewer than three points append nothing.
    while (ring.size() > 3 && sinceLastEar < ring.size()) {
        if (IsEar(points, ring, i)) {
            const size_t n = ring.size();
            triangles.insert(triangles.end(), {ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]});
            ring.erase(ring.begin() + static_cast<long>(i));
            sinceLastEar = 0;
            // Removing the last corner leaves `i` one past the end; this wraps it to 0.
            i %= ring.size();
        } else {
            i = (i + 1) % ring.size();
            ++sinceLastEar;
        }
    }
    if (ring.size() == 3) {
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    }
}

} // namespace engine
