#include "scenes/terrain/terrain_builder.h"

#include "scenes/terrain/ground_layer.h"
#include "scenes/terrain/ground_outline.h"

#include "platform/core/resources.h"
#include "platform/core/scene.h"
#include "platform/physics/layers.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite_renderer.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr int kGroundSortingOrder = -10;

engine::SpriteShape Quad(engine::Vec2 bottomLeft, engine::Vec2 bottomRight, engine::Vec2 topRight,
                         engine::Vec2 topLeft, engine::Color fill) {
    engine::SpriteShape shape;
    shape.kind = engine::ShapeKind::Polygon;
    shape.points = {bottomLeft, bottomRight, topRight, topLeft};
    shape.fill = fill;
    return shape;
}

// Each segment is drawn as two convex quads: earth down to the floor, grass along the top.
std::shared_ptr<engine::Sprite> ChunkSprite(const HeightProfile& profile, int first, int last,
                                            float floor, const TerrainStyle& style) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Ground";
    for (int i = first; i < last; ++i) {
        const engine::Vec2 a{profile.XAt(i), profile.heights[i]};
        const engine::Vec2 b{profile.XAt(i + 1), profile.heights[i + 1]};
        const engine::Vec2 under{0, style.grassDepth};
        sprite->shapes.push_back(
            Quad({a.x, floor}, {b.x, floor}, b - under, a - under, style.earth));
        sprite->shapes.push_back(Quad(a - under, b - under, b, a, style.grass));
    }
    return sprite;
}

void AddCollider(engine::SceneObject& ground, const HeightProfile& profile,
                 const TerrainStyle& style) {
    engine::Physics2D::SetLayerName(kGroundLayer, kGroundLayerName);
    ground.layer = kGroundLayer;
    ground.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Static;
    auto& edge = ground.AddComponent<engine::EdgeCollider2D>();
    edge.friction = style.friction;
    const std::vector<engine::Vec2> outline = GroundOutline(profile);
    edge.points.assign(outline.rbegin(), outline.rend());
}

void AddDrawing(engine::SceneObject& ground, const HeightProfile& profile,
                const TerrainStyle& style) {
    const int count = static_cast<int>(profile.heights.size());
    if (count < 2) {
        return;
    }
    const float lowest = *std::min_element(profile.heights.begin(), profile.heights.end());
    const float floor = lowest - style.depth;
    for (int first = 0; first + 1 < count; first += style.segmentsPerChunk) {
        const int last = std::min(first + style.segmentsPerChunk, count - 1);
        std::string name = "Ground ";
        name += std::to_string(first);
        auto& renderer = ground.AddChild(std::move(name)).AddComponent<engine::SpriteRenderer>();
        renderer.sprite = ChunkSprite(profile, first, last, floor, style);
        renderer.sortingOrder = kGroundSortingOrder;
    }
}

} // namespace

// Built as a template so the body and its collider wake together, with every point set.
engine::SceneObject& BuildTerrain(engine::Scene& scene, const HeightProfile& profile,
                                  const TerrainStyle& style) {
    const engine::Template terrain{"Terrain", [&](engine::SceneObject& ground) {
                                       AddCollider(ground, profile, style);
                                       AddDrawing(ground, profile, style);
                                   }};
    return scene.Instantiate(terrain, {});
}

} // namespace scenes
