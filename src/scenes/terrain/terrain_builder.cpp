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

constexpr float kDeckDepth = 0.4f;
constexpr float kRailHeight = 0.9f;
constexpr float kRailWidth = 0.12f;
constexpr float kPostSpacing = 3;
constexpr engine::Color kPlankShade{170, 170, 170, 255};
constexpr engine::Color kChasmShade{95, 95, 105, 255};

using Kind = GroundStretch::Kind;

// The kind of stretch the segment starting at sample i lies in, if any.
const GroundStretch* StretchAt(const HeightProfile& profile, int i,
                               std::span<const GroundStretch> stretches) {
    const float middle = profile.XAt(i) + profile.spacing / 2;
    for (const GroundStretch& stretch : stretches) {
        if (middle >= stretch.from && middle < stretch.to) {
            return &stretch;
        }
    }
    return nullptr;
}

// A deck of planks with a rail over it and posts down to the deck, over the gap's shadowed
// depths.
void AddDeck(engine::Sprite& sprite, engine::Vec2 a, engine::Vec2 b, float floor,
             const TerrainStyle& style) {
    const engine::Vec2 deck{0, kDeckDepth};
    sprite.shapes.push_back(Quad({a.x, floor}, {b.x, floor}, b - deck, a - deck,
                                 engine::Tinted(style.earth, kChasmShade)));
    const engine::Vec2 rail{0, kRailHeight};
    const engine::Vec2 railWidth{0, kRailWidth};
    const engine::Color shade = engine::Tinted(style.plank, kPlankShade);
    sprite.shapes.push_back(Quad(a - deck, b - deck, b, a, style.plank));
    sprite.shapes.push_back(
        Quad(a + rail - railWidth, b + rail - railWidth, b + rail, a + rail, shade));
    if (std::fmod(a.x, kPostSpacing) < 1) {
        sprite.shapes.push_back(Quad(a, a + engine::Vec2{kRailWidth, 0},
                                     a + rail + engine::Vec2{kRailWidth, 0}, a + rail, shade));
    }
}

// Smoothed edges fade each shape's border over a pixel, which would leave a faint seam
// between neighbouring segments: each reaches this far into the next one, and the ground is
// drawn a layer at a time, so that the next segment's piece of a layer covers it.
constexpr float kSegmentOverlap = 0.03f;

struct Segment {
    engine::Vec2 a, b;
    bool icy;
};

// The layers from the deep ground up, each a convex quad per segment.
void AddLayers(engine::Sprite& sprite, const std::vector<Segment>& segments, float floor,
               const TerrainStyle& style) {
    for (const Segment& s : segments) {
        const engine::Vec2 deep{0, style.deepFrom};
        sprite.shapes.push_back(
            Quad({s.a.x, floor}, {s.b.x, floor}, s.b - deep, s.a - deep, style.deep));
    }
    const auto band = [&](float from, float to, auto fill) {
        const engine::Vec2 top{0, from};
        const engine::Vec2 bottom{0, to};
        for (const Segment& s : segments) {
            sprite.shapes.push_back(
                Quad(s.a - bottom, s.b - bottom, s.b - top, s.a - top, fill(s)));
        }
    };
    band(style.grassDepth, style.deepFrom, [&](const Segment&) { return style.earth; });
    band(style.soilFrom, style.soilFrom + style.soilDepth,
         [&](const Segment&) { return style.soil; });
    band(style.grassDepth, style.grassDepth + style.edgeDepth,
         [&](const Segment&) { return style.grassEdge; });
    band(0, style.grassDepth, [&](const Segment& s) { return s.icy ? style.ice : style.grass; });
}

// The ground in layers; over a gap only the bridge's deck.
std::shared_ptr<engine::Sprite> ChunkSprite(const HeightProfile& profile, int first, int last,
                                            float floor, const TerrainStyle& style,
                                            std::span<const GroundStretch> stretches) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = "Ground";
    const int count = static_cast<int>(profile.heights.size()) - 1;
    std::vector<Segment> segments;
    std::vector<Segment> decks;
    for (int i = first; i < last; ++i) {
        const engine::Vec2 a{profile.XAt(i), profile.heights[i]};
        engine::Vec2 b{profile.XAt(i + 1), profile.heights[i + 1]};
        const GroundStretch* stretch = StretchAt(profile, i, stretches);
        if (stretch != nullptr && stretch->kind == Kind::Bridge) {
            decks.push_back({a, b, false});
            continue;
        }
        if (i + 1 < count) {
            b = b + (b - a) * (kSegmentOverlap / (b.x - a.x));
        }
        segments.push_back({a, b, stretch != nullptr && stretch->kind == Kind::Ice});
    }
    AddLayers(*sprite, segments, floor, style);
    for (const Segment& deck : decks) {
        AddDeck(*sprite, deck.a, deck.b, floor, style);
    }
    return sprite;
}

bool HasWalls(const HeightProfile& profile) {
    return profile.endX() - profile.startX > 4 * kWallThickness;
}

bool Icy(const HeightProfile& profile, int i, std::span<const GroundStretch> stretches) {
    const GroundStretch* stretch = StretchAt(profile, i, stretches);
    return stretch != nullptr && stretch->kind == Kind::Ice;
}

// The samples first..last as an edge chain laid right to left, solid side up.
void AddEdge(engine::SceneObject& o, const HeightProfile& profile, int first, int last,
             float friction) {
    HeightProfile run;
    run.startX = profile.XAt(first);
    run.spacing = profile.spacing;
    run.heights.assign(profile.heights.begin() + first, profile.heights.begin() + last + 1);
    auto& edge = o.AddComponent<engine::EdgeCollider2D>();
    edge.friction = friction;
    const std::vector<engine::Vec2> outline = GroundOutline(run);
    edge.points.assign(outline.rbegin(), outline.rend());
}

// One chain per run of equal grip: the first on the ground itself, the others on children.
void AddCollider(engine::SceneObject& ground, const HeightProfile& profile,
                 const TerrainStyle& style, std::span<const GroundStretch> stretches) {
    engine::Physics2D::SetLayerName(kGroundLayer, kGroundLayerName);
    ground.layer = kGroundLayer;
    ground.AddComponent<engine::Rigidbody2D>().bodyType = engine::BodyType::Static;
    const int segments = static_cast<int>(profile.heights.size()) - 1;
    int first = 0;
    do {
        const bool icy = segments > 0 && Icy(profile, first, stretches);
        int last = first + 1;
        while (last < segments && Icy(profile, last, stretches) == icy) {
            ++last;
        }
        engine::SceneObject& holder =
            first == 0 ? ground : ground.AddChild(icy ? "Ice" : "Ground Edge");
        holder.layer = kGroundLayer;
        AddEdge(holder, profile, first, std::min(last, segments),
                icy ? style.iceFriction : style.friction);
        first = last;
    } while (first < segments);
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
                const TerrainStyle& style, std::span<const GroundStretch> stretches) {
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
        renderer.sprite = ChunkSprite(profile, first, last, floor, style, stretches);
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
                                  const TerrainStyle& style,
                                  std::span<const GroundStretch> stretches) {
    const engine::Template terrain{"Terrain", [&](engine::SceneObject& ground) {
                                       AddCollider(ground, profile, style, stretches);
                                       AddDrawing(ground, profile, style, stretches);
                                   }};
    return scene.Instantiate(terrain, {});
}

} // namespace scenes
