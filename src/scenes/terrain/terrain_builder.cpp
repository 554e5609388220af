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
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace scenes {
namespace {

constexpr int kGroundSortingOrder = -10;
// Both ends of the ground rise into walls far taller than any jump, so that nothing leaves the
// world; they stand on the profile's first and last metres.
constexpr float kWallThickness = 2;
constexpr float kWallHeight = 40;
constexpr float kWallFaceWidth = 0.35f;
constexpr engine::Color kCliffShade{205, 205, 205, 255};
constexpr engine::Color kWallFaceShade{150, 150, 150, 255};
constexpr float kCliffDepth = 60;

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

bool HasWalls(const HeightProfile& profile) {
    return profile.endX() - profile.startX > 4 * kWallThickness;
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

// The upright block between x = a and x = b.
engine::SpriteShape Block(float a, float b, float floor, float top, engine::Color fill) {
    const float left = std::min(a, b);
    const float right = std::max(a, b);
    return Quad({left, floor}, {right, floor}, {right, top}, {left, top}, fill);
}

void Draw(engine::SceneObject& o, std::vector<engine::SpriteShape> shapes) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = o.name;
    sprite->shapes = std::move(shapes);
    auto& renderer = o.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = kGroundSortingOrder;
}

// A solid block over the ground from `from` to `to` (its inner face, drawn in shade), with the
// cliff it belongs to drawn on beyond the world's end so the valley reads as closed.
void AddWall(engine::SceneObject& ground, const HeightProfile& profile, float from, float to,
             float floor, const TerrainStyle& style) {
    const float top = profile.HeightAt(to) + kWallHeight;
    const float outward = from < to ? -1.0f : 1.0f;
    engine::SceneObject& wall = ground.AddChild("Wall");
    wall.layer = kGroundLayer;
    auto& box = wall.AddComponent<engine::BoxCollider2D>();
    box.size = {std::fabs(to - from), top - floor};
    box.offset = {(from + to) / 2, (floor + top) / 2};
    box.friction = style.friction;
    const engine::Color rock = engine::Tinted(style.earth, kCliffShade);
    const engine::Color shade = engine::Tinted(style.earth, kWallFaceShade);
    Draw(wall, {Block(from, to, floor, top, rock),
                Block(to, to + outward * kWallFaceWidth, floor, top, shade)});
    Draw(wall.AddChild("Cliff"), {Block(from, from + outward * kCliffDepth, floor, top, rock)});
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
    if (HasWalls(profile)) {
        AddWall(ground, profile, profile.startX, profile.startX + kWallThickness, floor, style);
        AddWall(ground, profile, profile.endX(), profile.endX() - kWallThickness, floor, style);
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
