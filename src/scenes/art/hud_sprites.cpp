/*
 * Builds each HUD picture as a list of filled shapes in which later shapes lie over earlier ones,
 * so backgrounds go in first. The round icons start from a shared disc and add their symbol, the
 * two pedals differ only in what they pass to one builder, and the pause icon stands on its own
 * panel. Curved strokes become polygons through Arc.
 */
#include "scenes/art/hud_sprites.h"

#include "scenes/art/palette.h"
#include "scenes/art/shapes.h"

#include <cmath>
#include <vector>

namespace art {
namespace {

constexpr Color kPlate{52, 56, 66, 255};
constexpr Color kRib{28, 30, 36, 255};
constexpr Color kEdge{12, 14, 18, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

// A band `width` wide along the circle of `radius` from `from` to `to` (radians,
// counter-clockwise from the right).
std::vector<Vec2> Arc(Vec2 centre, float radius, float width, float from, float to) {
    // Sixteen steps give 17 points on each edge, 34 in the outline.
    constexpr int kSteps = 16;
    std::vector<Vec2> outer, inner;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        const Vec2 dir{std::cos(a), std::sin(a)};
        outer.push_back(centre + dir * (radius + width / 2));
        inner.push_back(centre + dir * (radius - width / 2));
    }
    // The inner edge is added backwards so that the outline runs out along one side and home along
    // the other; in forward order it would cross itself.
    outer.insert(outer.end(), inner.rbegin(), inner.rend());
    return outer;
}

// The sprite is returned unfinished and writable, for the caller to draw its symbol over the disc.
std::shared_ptr<engine::Sprite> RoundIcon(const char* name, Color color) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->shapes.push_back(Circle({}, 0.48f, color, Darker(color, 0.5f), 0.04f));
    return s;
}

// The accent colours only the outline of the inner plate, which sits 0.05 inside the outer one on
// every side.
std::shared_ptr<const engine::Sprite> Pedal(const char* name, Color accent, Vec2 size, int ribs) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    s->shapes.push_back(Polygon(RoundedRect({0, 0}, size, 0.12f), kPlate, kEdge, 0.035f));
    s->shapes.push_back(Polygon(RoundedRect({0, 0}, size - Vec2{0.1f, 0.1f}, 0.09f),
                                Lighter(kPlate, 0.08f), accent, 0.03f));
    // Ribs spread evenly from 0.34 of the height below the centre to 0.34 above it. The division
    // by `ribs - 1` needs at least two. The gas pedal, 0.96 high with 6 ribs, has them from about
    // -0.326 to 0.326, 0.131 apart.
    for (int i = 0; i < ribs; ++i) {
        const float y =
            -size.y * 0.34f + size.y * 0.68f * static_cast<float>(i) / static_cast<float>(ribs - 1);
        s->shapes.push_back(Polygon(RoundedRect({0, y}, {size.x * 0.62f, 0.045f}, 0.02f), kRib));
    }
    return s;
}

} // namespace

std::shared_ptr<const engine::Sprite> GasPedalSprite() {
    return Pedal("Gas Pedal", hud::kGas, {0.62f, 0.96f}, 6);
}

std::shared_ptr<const engine::Sprite> BrakePedalSprite() {
    return Pedal("Brake Pedal", hud::kBrake, {0.9f, 0.7f}, 4);
}

std::shared_ptr<const engine::Sprite> JumpIconSprite() {
    auto s = RoundIcon("Jump", hud::kJump);
    s->shapes.push_back(Polygon({{-0.24f, 0.0f},
                                 {0, 0.26f},
                                 {0.24f, 0.0f},
                                 {0.1f, 0.0f},
                                 {0.1f, -0.24f},
                                 {-0.1f, -0.24f},
                                 {-0.1f, 0.0f}},
                                kWhite));
    return s;
}

// A bugle's bell with two sound waves in front of it.
std::shared_ptr<const engine::Sprite> HornIconSprite() {
    auto s = RoundIcon("Horn", hud::kGold);
    const Color ink = Darker(hud::kGold, 0.75f);
    s->shapes.push_back(Polygon({{-0.3f, -0.05f},
                                 {-0.04f, -0.06f},
                                 {0.12f, -0.2f},
                                 {0.12f, 0.2f},
                                 {-0.04f, 0.06f},
                                 {-0.3f, 0.05f}},
                                ink));
    // Both waves share a centre just inside the bell's mouth and open 0.8 radians either side of
    // straight right.
    s->shapes.push_back(Polygon(Arc({0.1f, 0}, 0.14f, 0.05f, -0.8f, 0.8f), ink));
    s->shapes.push_back(Polygon(Arc({0.1f, 0}, 0.25f, 0.05f, -0.8f, 0.8f), ink));
    return s;
}

// A round arrow turning back on itself: put the car back.
std::shared_ptr<const engine::Sprite> ResetIconSprite() {
    auto s = RoundIcon("Reset", hud::kGold);
    const Color ink = Darker(hud::kGold, 0.75f);
    const float start = 0.35f * kPi;
    // The stroke starts at 63 degrees and turns 288, leaving a 72 degree gap. The arrowhead is
    // placed round the starting end, near (0.11, 0.21), so both must use `start`.
    s->shapes.push_back(Polygon(Arc({}, 0.24f, 0.08f, start, start + 1.6f * kPi), ink));
    const Vec2 tip{0.24f * std::cos(start), 0.24f * std::sin(start)};
    s->shapes.push_back(Polygon(
        {tip + Vec2{-0.14f, 0.06f}, tip + Vec2{0.1f, 0.14f}, tip + Vec2{0.04f, -0.12f}}, ink));
    return s;
}

std::shared_ptr<const engine::Sprite> PauseIconSprite() {
    auto s = std::make_shared<engine::Sprite>();
    s->name = "Pause";
    s->shapes.push_back(
        Polygon(RoundedRect({}, {0.96f, 0.96f}, 0.24f), hud::kPanel, hud::kPanelEdge, 0.03f));
    s->shapes.push_back(Polygon(RoundedRect({-0.13f, 0}, {0.14f, 0.46f}, 0.04f), hud::kText));
    s->shapes.push_back(Polygon(RoundedRect({0.13f, 0}, {0.14f, 0.46f}, 0.04f), hud::kText));
    return s;
}

} // namespace art
