/*
 * Draws the track items as vector sprites, each a list of simple shapes in local units. Shapes
 * added later lie over earlier ones, so the order of the push_back calls is part of the picture.
 * Shades and outlines are mostly derived from a few base colours, which keeps a recoloured item
 * consistent. Sizes here have to agree with the collider sizes and offsets used by the item
 * builders. Most functions build a new sprite on every call, while the fuel coin hands out a
 * single shared one.
 */
#include "scenes/items/item_sprites.h"

#include "scenes/art/shapes.h"

#include <array>
#include <cmath>

namespace scenes::items {
namespace {

using art::Circle;
using art::Darker;
using art::Lighter;
using art::Polygon;
using art::Rect;
using engine::Color;
using engine::Vec2;

constexpr Color kOutline{40, 30, 25, 255};
constexpr Color kWood{196, 140, 80, 255};
constexpr Color kSteel{200, 205, 210, 255};
constexpr Color kFuelRed{214, 52, 44, 255};
constexpr Color kBoostBlue{40, 150, 240, 255};
constexpr Color kCone{250, 120, 30, 255};
constexpr Color kWhite{245, 245, 245, 255};
constexpr Color kWreckPaint{120, 130, 140, 255};
constexpr Color kAmber{255, 190, 40, 255};
// A full circle in radians.
constexpr float kTurn = 6.2831853f;

std::shared_ptr<engine::Sprite> Make(const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return s;
}

// Points of a star or a flower: `points` tips at `outer`, notches at `inner`.
std::vector<Vec2> Star(int points, float outer, float inner) {
    std::vector<Vec2> star;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn puts the first tip straight up. A five-pointed star has ten corners 36
        // degrees apart: corner 0 is a tip at 90 degrees, corner 1 a notch at 126.
        const float angle =
            kTurn * static_cast<float>(i) / static_cast<float>(points * 2) + kTurn / 4;
        const float r = i % 2 == 0 ? outer : inner;
        star.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return star;
}

// A straight stroke from a to b, as a quad wound counter-clockwise.
engine::SpriteShape Stroke(Vec2 a, Vec2 b, float width, Color fill) {
    // The offset n is perpendicular to the stroke and half its width long. From (0, 0) to (2, 0)
    // with width 1 it is (0, 0.5), giving corners at y -0.5 and 0.5. The two ends must differ,
    // because the length is a divisor.
    const Vec2 d = b - a;
    const float length = d.Length();
    const Vec2 n{-d.y / length * width / 2, d.x / length * width / 2};
    return Polygon({a - n, b - n, b + n, a + n}, fill);
}

// A jerrycan: handle and spout on top, the pressed cross of its sides, a fuel drop on it.
SpritePtr MakeFuelCoin() {
    auto s = Make("Fuel Coin");
    const Color shade = Darker(kFuelRed, 0.3f);
    const Color edge = Darker(kFuelRed, 0.6f);
    // The handle and the spout come before the body, which then covers their lower ends: the
    // handle reaches down to 0.28, while the body's top is at 0.34.
    s->shapes.push_back(
        Polygon(art::RoundedRect({-0.1f, 0.38f}, {0.4f, 0.2f}, 0.07f), shade, edge, 0.05f));
    s->shapes.push_back(Rect({-0.1f, 0.37f}, {0.22f, 0.07f}, edge));
    s->shapes.push_back(
        Polygon({{0.14f, 0.3f}, {0.3f, 0.3f}, {0.44f, 0.5f}, {0.32f, 0.56f}}, kAmber, edge, 0.04f));
    s->shapes.push_back(
        Polygon(art::RoundedRect({0, -0.08f}, {0.74f, 0.84f}, 0.1f), kFuelRed, edge, 0.06f));
    // Both strokes run from y -0.4 to 0.24, so they cross at -0.08, the centre of the body.
    s->shapes.push_back(Stroke({-0.26f, -0.4f}, {0.26f, 0.24f}, 0.07f, shade));
    s->shapes.push_back(Stroke({0.26f, -0.4f}, {-0.26f, 0.24f}, 0.07f, shade));
    s->shapes.push_back(Circle({0, -0.15f}, 0.15f, kWhite, edge, 0.03f));
    // The triangle has no outline and its base is almost as wide as the circle at that height, so
    // it hides the circle's upper edge and the two read as one drop.
    s->shapes.push_back(Polygon({{-0.13f, -0.08f}, {0.13f, -0.08f}, {0, 0.16f}}, kWhite));
    return s;
}

} // namespace

// One drawing for every fuel coin, so that they share its cached picture and shapes.
SpritePtr FuelCoinSprite() {
    static const SpritePtr fuel = MakeFuelCoin();
    return fuel;
}

SpritePtr FruitSprite(unsigned variant) {
    // The remainder lets callers pass any number, such as a running count: variant 7 gives 7 % 3 =
    // 1, the second skin. Being unsigned, it can never give a negative index.
    static constexpr std::array<Color, 3> kSkins{Color{220, 40, 50, 255}, Color{250, 160, 30, 255},
                                                 Color{120, 200, 60, 255}};
    const Color skin = kSkins[variant % kSkins.size()];
    auto s = Make("Fruit");
    s->shapes.push_back(Circle({0, -0.05f}, 0.4f, skin, Darker(skin, 0.5f), 0.06f));
    s->shapes.push_back(Circle({-0.13f, 0.08f}, 0.1f, Lighter(skin, 0.5f)));
    s->shapes.push_back(Rect({0.02f, 0.42f}, {0.06f, 0.2f}, {110, 70, 30, 255}));
    s->shapes.push_back(Polygon({{0.05f, 0.42f}, {0.3f, 0.5f}, {0.1f, 0.55f}}, {60, 160, 60, 255}));
    return s;
}

SpritePtr ConeSprite() {
    auto s = Make("Cone");
    s->shapes.push_back(Rect({0, -0.45f}, {0.9f, 0.1f}, Darker(kCone, 0.3f)));
    s->shapes.push_back(Polygon({{-0.35f, -0.4f}, {0.35f, -0.4f}, {0.08f, 0.5f}, {-0.08f, 0.5f}},
                                kCone, kOutline, 0.04f));
    // The band follows the cone's slope. At y -0.05 the cone is about 0.245 wide on either side
    // and the band 0.24, so the outline stays visible.
    s->shapes.push_back(
        Polygon({{-0.24f, -0.05f}, {0.24f, -0.05f}, {0.19f, 0.12f}, {-0.19f, 0.12f}}, kWhite));
    return s;
}

SpritePtr BoostPadSprite() {
    auto s = Make("Boost Pad");
    s->shapes.push_back(
        Polygon(art::RoundedRect({}, {3, 0.3f}, 0.12f), Darker(kBoostBlue, 0.4f), kOutline, 0.04f));
    // Each arrow points right, with its tip at x + 0.35 and a notch at x. Arrows are 0.7 wide and
    // 0.9 apart, which leaves gaps of 0.2. They reach up to 0.26, above the strip's own top at
    // 0.15.
    for (float x : {-0.9f, 0.0f, 0.9f}) {
        s->shapes.push_back(Polygon({{x - 0.35f, -0.1f},
                                     {x, -0.1f},
                                     {x + 0.35f, 0.08f},
                                     {x, 0.26f},
                                     {x - 0.35f, 0.26f},
                                     {x, 0.08f}},
                                    Lighter(kBoostBlue, 0.3f)));
    }
    return s;
}

SpritePtr CrateSprite() {
    auto s = Make("Crate");
    // The body is one unit square, the same as kCrateSize, so the crate appears to touch where its
    // collider does.
    s->shapes.push_back(Polygon(art::RoundedRect({}, {1, 1}, 0.05f), kWood, kOutline, 0.05f));
    s->shapes.push_back(Rect({0, 0.38f}, {0.9f, 0.1f}, Darker(kWood, 0.25f)));
    s->shapes.push_back(Rect({0, -0.38f}, {0.9f, 0.1f}, Darker(kWood, 0.25f)));
    s->shapes.push_back(Polygon({{-0.42f, -0.32f}, {-0.3f, -0.32f}, {0.42f, 0.32f}, {0.3f, 0.32f}},
                                Darker(kWood, 0.25f)));
    return s;
}

SpritePtr CrackedCrateSprite() {
    // Copying the plain crate keeps both pictures the same size and shape, so nothing but the
    // crack appears when one replaces the other. Changes to CrateSprite carry over by themselves.
    auto s = std::make_shared<engine::Sprite>(*CrateSprite());
    s->name = "Cracked Crate";
    const std::array<Vec2, 4> crack{
        Vec2{-0.1f, 0.5f}, {0.05f, 0.1f}, {-0.05f, 0.02f}, {0.2f, -0.35f}};
    // Four points make three strokes. The bound i + 1 stops the loop before crack[i + 1] would run
    // past the end.
    for (size_t i = 0; i + 1 < crack.size(); ++i) {
        s->shapes.push_back(Stroke(crack[i], crack[i + 1], 0.06f, kOutline));
    }
    return s;
}

SpritePtr WreckSprite(bool smashed) {
    auto s = Make(smashed ? "Smashed Wreck" : "Wreck");
    // Smashing lowers the roof from 0.95 to 0.45 and darkens the paint. The lower body and the
    // wheels keep their places, so the car seems to be crushed where it stands.
    const float roof = smashed ? 0.45f : 0.95f;
    const Color paint = smashed ? Darker(kWreckPaint, 0.25f) : kWreckPaint;
    s->shapes.push_back(Polygon({{-1.6f, -0.3f},
                                 {1.6f, -0.3f},
                                 {1.7f, 0.2f},
                                 {0.6f, 0.35f},
                                 {0.2f, roof},
                                 {-0.9f, roof},
                                 {-1.3f, 0.35f},
                                 {-1.7f, 0.2f}},
                                paint, kOutline, 0.06f));
    s->shapes.push_back(
        Polygon({{-0.75f, 0.4f}, {0.1f, 0.4f}, {0.1f, roof - 0.1f}, {-0.7f, roof - 0.1f}},
                {150, 190, 210, 255}));
    for (float x : {-1.05f, 1.05f}) {
        s->shapes.push_back(Circle({x, -0.35f}, 0.32f, {40, 40, 40, 255}, kOutline, 0.04f));
    }
    return s;
}

SpritePtr WarningSprite() {
    auto s = Make("Warning");
    // The post is centred at -0.5 and one unit long, so it ends at y 0, exactly where the
    // triangle's base begins.
    s->shapes.push_back(Rect({0, -0.5f}, {0.08f, 1}, kSteel));
    s->shapes.push_back(Polygon({{-0.4f, 0}, {0.4f, 0}, {0, 0.65f}}, kAmber, kOutline, 0.05f));
    s->shapes.push_back(Rect({0, 0.3f}, {0.07f, 0.22f}, kOutline));
    return s;
}

SpritePtr DrumSprite() {
    auto s = Make("Drum");
    // The outline matches kDrumSize, so a change to one calls for the same change to the other.
    s->shapes.push_back(
        Polygon(art::RoundedRect({}, {0.8f, 1.1f}, 0.08f), kFuelRed, kOutline, 0.05f));
    for (float y : {-0.25f, 0.25f}) {
        s->shapes.push_back(Rect({0, y}, {0.8f, 0.07f}, Darker(kFuelRed, 0.35f)));
    }
    s->shapes.push_back(Polygon({{-0.12f, -0.12f}, {0.12f, -0.12f}, {0, 0.12f}}, kAmber));
    return s;
}

SpritePtr StarSprite(Color fill) {
    auto s = Make("Star");
    s->shapes.push_back(Polygon(Star(5, 0.5f, 0.22f), fill, Darker(fill, 0.4f), 0.04f));
    return s;
}

SpritePtr RotorSprite(Color fill) {
    auto s = Make("Rotor");
    for (int blade = 0; blade < 4; ++blade) {
        // Blades are a quarter turn apart. For blade 1 the direction is (0, 1) and side is (-0.12,
        // 0), which gives a blade 0.24 wide that reaches from the centre up to 1.2.
        const float a = kTurn * static_cast<float>(blade) / 4;
        const Vec2 tip{std::cos(a), std::sin(a)};
        const Vec2 side{-tip.y * 0.12f, tip.x * 0.12f};
        s->shapes.push_back(Polygon({side * -1, side * -1 + tip * 1.2f, side + tip * 1.2f, side},
                                    fill, Darker(fill, 0.4f), 0.03f));
    }
    // Drawn last, the hub covers the blades' inner corners, which lie 0.12 from the centre, within
    // its radius of 0.15.
    s->shapes.push_back(Circle({}, 0.15f, Darker(fill, 0.3f)));
    return s;
}

SpritePtr LampSprite() {
    auto s = Make("Lamp");
    // The origin is at the foot of the post and not at its middle, so a lamp is placed by the
    // point where it stands. The light sits at kLampHeight, and a glow has to be raised by the
    // same amount to surround it.
    s->shapes.push_back(Rect({0, kLampHeight / 2}, {0.12f, kLampHeight}, {60, 60, 70, 255}));
    s->shapes.push_back(Circle({0, kLampHeight}, 0.25f, kAmber, kOutline, 0.04f));
    return s;
}

SpritePtr GlowSprite() {
    auto s = Make("Glow");
    // Two translucent discs overlap inside radius 0.55, so the glow is stronger there and fades in
    // one step towards 0.9.
    s->shapes.push_back(Circle({}, 0.9f, art::WithAlpha(kAmber, 50)));
    s->shapes.push_back(Circle({}, 0.55f, art::WithAlpha(kAmber, 80)));
    return s;
}

} // namespace scenes::items
