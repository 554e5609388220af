/*
 * Turns each collider's points, offset and size into Box2D shapes in the body's space and adds
 * them as fixtures. The frame passed in maps object space to body space, so the offset is added
 * before mapping. Polygons and chains with too few usable points log an error and get no fixture.
 */
#include "platform/physics/shape_colliders.h"

#include "platform/core/scene_object.h"
#include "platform/log/log.h"

#include <box2d/box2d.h>

#include <array>

namespace engine {
namespace {

b2Vec2 ToB2(Vec2 v) {
    return {v.x, v.y};
}

void AddFixture(b2Body& body, const b2FixtureDef& def, const b2Shape& shape) {
    b2FixtureDef withShape = def;
    // The shape may live on the caller's stack, since CreateFixture makes its own copy.
    withShape.shape = &shape;
    body.CreateFixture(&withShape);
}

void AddPolygon(b2Body& body, const b2FixtureDef& def, const Collider2D::Frame& frame,
                const Vec2* points, size_t count, Vec2 offset) {
    // A fixed array avoids an allocation; callers must pass at most kMaxPoints points.
    std::array<b2Vec2, PolygonCollider2D::kMaxPoints> mapped;
    for (size_t i = 0; i < count; ++i) {
        mapped[i] = ToB2(frame.ToBody(offset + points[i]));
    }
    b2PolygonShape shape;
    shape.Set(mapped.data(), static_cast<int32>(count));
    AddFixture(body, def, shape);
}

} // namespace

void BoxCollider2D::CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    const Vec2 half = size * 0.5f;
    // Counter-clockwise from the lower left: size (2, 1) starts at (-1, -0.5).
    const std::array<Vec2, 4> corners{
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    AddPolygon(body, def, frame, corners.data(), corners.size(), offset);
}

void CircleCollider2D::CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    b2CircleShape shape;
    shape.m_p = ToB2(frame.ToBody(offset));
    shape.m_radius = radius * frame.Scale();
    AddFixture(body, def, shape);
}

void PolygonCollider2D::CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    if (points.size() < 3 || points.size() > kMaxPoints) {
        Log::Error("A polygon collider needs 3 to 8 points: \"" + gameObject().name + "\"");
        return;
    }
    AddPolygon(body, def, frame, points.data(), points.size(), offset);
}

// Box2D rejects edges shorter than its slop; such points are dropped.
void EdgeCollider2D::CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) {
    std::vector<b2Vec2> mapped;
    mapped.reserve(points.size());
    for (Vec2 p : points) {
        const b2Vec2 v = ToB2(frame.ToBody(offset + p));
        // Measured from the last point kept, so a run of tiny steps still yields a point once they
        // add up to more than the slop.
        if (mapped.empty() || b2DistanceSquared(mapped.back(), v) > b2_linearSlop * b2_linearSlop) {
            mapped.push_back(v);
        }
    }
    if (mapped.size() < 2) {
        Log::Error("An edge collider needs 2 points apart: \"" + gameObject().name + "\"");
        return;
    }
    const size_t n = mapped.size();
    // Ghost points extend the end edges in a straight line: a chain from (0, 0) to (1, 0) gets
    // (-1, 0) and (2, 0). Its ends then do not act as corners.
    const b2Vec2 before = 2.0f * mapped[0] - mapped[1];
    const b2Vec2 after = 2.0f * mapped[n - 1] - mapped[n - 2];
    b2ChainShape shape;
    shape.CreateChain(mapped.data(), static_cast<int32>(n), before, after);
    AddFixture(body, def, shape);
}

} // namespace engine
