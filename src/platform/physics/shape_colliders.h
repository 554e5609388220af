#pragma once

// The collider shapes: box, circle, convex polygon and edge chain.

#include "platform/physics/collider2d.h"

#include <vector>

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

protected:
    void CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    void CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;
};

// Convex, 3 to 8 points, counter-clockwise.
class PolygonCollider2D : public Collider2D {
public:
    static constexpr int kMaxPoints = 8;
    std::vector<Vec2> points;

protected:
    void CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;
};

// An open chain of edges that collides on one side only: the side to the right when walking
// from the first point to the last. Lay ground from right to left so its top is solid.
class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points;

protected:
    void CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) override;
};

} // namespace engine
