/*
 * Draws the pictures of the home screens from vector shapes: icons, item frames, cars and level
 * previews. Each picture is a new sprite that fits roughly a unit square around the origin, so its
 * user can scale it freely. Shapes are added back to front, and several icons rely on a later
 * shape hiding part of an earlier one. Small helpers supply thick lines, ring segments and shared
 * symbols, while the car picture reuses the race's own sprites, shrunk to fit.
 */
#include "scenes/home/home_art.h"

#include "scenes/art/shapes.h"
#include "scenes/cars/car_sprites.h"

#include <algorithm>
#include <cmath>

namespace scenes::home {
namespace {

using art::Circle;
using art::Color;
using art::Polygon;
using art::Rect;
using art::RoundedRect;
using engine::Sprite;
using engine::SpriteShape;
using engine::Vec2;

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kInk{24, 26, 32, 255};
constexpr Color kOff{230, 75, 60, 255};
constexpr float kTwoPi = 6.2831853f;

// Returns a sprite that can still be changed; the public functions hand it out as a pointer to
// const once its shapes are in.
std::shared_ptr<Sprite> Make(const char* name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

// Makes a thick line as a rectangle by shifting both ends half a width sideways. From (0, 0) to
// (1, 0) with width 0.2, n is (0, 0.1) and the corners run counter-clockwise from (0, -0.1). The
// lower bound on the length avoids a division by zero when both ends coincide.
SpriteShape Line(Vec2 a, Vec2 b, float width, Color color) {
    const Vec2 d = b - a;
    const float length = d.Length();
    const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f / std::max(length, 1e-4f));
    return Polygon({a - n, b - n, b + n, a + n}, color);
}

void Speaker(Sprite& s) {
    s.shapes.push_back(Polygon({{-0.34f, -0.12f},
                                {-0.2f, -0.12f},
                                {0.0f, -0.3f},
                                {0.0f, 0.3f},
                                {-0.2f, 0.12f},
                                {-0.34f, 0.12f}},
                               kWhite));
}

void Note(Sprite& s) {
    s.shapes.push_back(Circle({-0.14f, -0.22f}, 0.1f, kWhite));
    s.shapes.push_back(Circle({0.18f, -0.16f}, 0.1f, kWhite));
    s.shapes.push_back(Rect({-0.06f, 0.04f}, {0.05f, 0.5f}, kWhite));
    s.shapes.push_back(Rect({0.26f, 0.1f}, {0.05f, 0.5f}, kWhite));
    // The beam reaches the outer edges of both stems: -0.06 - 0.025 = -0.085 on the left and 0.26
    // + 0.025 = 0.285 on the right.
    s.shapes.push_back(
        Polygon({{-0.085f, 0.26f}, {0.285f, 0.32f}, {0.285f, 0.4f}, {-0.085f, 0.34f}}, kWhite));
}

void Cross(Sprite& s) {
    s.shapes.push_back(Line({-0.34f, -0.34f}, {0.34f, 0.34f}, 0.08f, kOff));
}

// A segment of a ring, for the sound waves.
SpriteShape Arc(float radius, float width, float from, float to, Color color, Vec2 centre = {}) {
    // The outline goes along the outer edge and comes back along the inner one, nine points each
    // way, so the polygon closes without crossing itself. Angles are in radians.
    std::vector<Vec2> points;
    constexpr int kSteps = 8;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (radius + width * 0.5f));
    }
    for (int i = kSteps; i >= 0; --i) {
        const float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (radius - width * 0.5f));
    }
    return Polygon(std::move(points), color);
}

// The shapes of `from`, moved by `offset` and scaled by `scale`, added to `to`.
void Place(Sprite& to, const Sprite& from, Vec2 offset, float scale) {
    // Each shape is copied, since the source sprite is const and must stay as it is.
    for (SpriteShape shape : from.shapes) {
        for (Vec2& p : shape.points) {
            p = offset + p * scale;
        }
        // Points, offset, radius, size and outline are all scaled, so polygons and circles alike
        // keep their proportions and their outlines thin out with them.
        shape.offset = offset + shape.offset * scale;
        shape.radius *= scale;
        shape.size = shape.size * scale;
        shape.outlineWidth *= scale;
        to.shapes.push_back(std::move(shape));
    }
}

} // namespace

SpritePtr SoundOnIcon() {
    auto s = Make("Sound On");
    Speaker(*s);
    // Both waves open 0.8 radians, about 46 degrees, to either side of the speaker's axis.
    s->shapes.push_back(Arc(0.14f, 0.06f, -0.8f, 0.8f, kWhite));
    s->shapes.push_back(Arc(0.28f, 0.06f, -0.8f, 0.8f, kWhite));
    return s;
}

SpritePtr SoundOffIcon() {
    auto s = Make("Sound Off");
    Speaker(*s);
    Cross(*s);
    return s;
}

SpritePtr MusicOnIcon() {
    auto s = Make("Music On");
    Note(*s);
    return s;
}

SpritePtr MusicOffIcon() {
    auto s = Make("Music Off");
    Note(*s);
    Cross(*s);
    return s;
}

SpritePtr SettingsIcon() {
    auto s = Make("Settings");
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kTeeth;
        const Vec2 d{std::cos(a), std::sin(a)};
        // The teeth start at 0.18, inside the 0.28 disc added next, which hides their inner ends
        // and leaves 0.12 standing out.
        s->shapes.push_back(Line(d * 0.18f, d * 0.4f, 0.13f, kWhite));
    }
    s->shapes.push_back(Circle({}, 0.28f, kWhite));
    // The hole is a disc in the panel's colour, not a gap, so the icon only looks pierced on a
    // background of that colour.
    s->shapes.push_back(Circle({}, 0.11f, art::hud::kPanel));
    return s;
}

SpritePtr BackIcon() {
    auto s = Make("Back");
    s->shapes.push_back(Polygon({{-0.34f, 0},
                                 {-0.04f, 0.28f},
                                 {-0.04f, 0.1f},
                                 {0.32f, 0.1f},
                                 {0.32f, -0.1f},
                                 {-0.04f, -0.1f},
                                 {-0.04f, -0.28f}},
                                kWhite));
    return s;
}

SpritePtr ArrowIcon(bool right) {
    auto s = Make(right ? "Next" : "Previous");
    const float k = right ? 1.0f : -1.0f;
    std::vector<Vec2> points{{-0.12f * k, 0.3f}, {0.2f * k, 0}, {-0.12f * k, -0.3f}};
    // Mirroring x turns the corner order round, and reversing the list turns it back, so both
    // arrows run clockwise.
    if (!right) {
        std::reverse(points.begin(), points.end());
    }
    s->shapes.push_back(Polygon(std::move(points), kWhite, kInk, 0.03f));
    return s;
}

SpritePtr LockIcon() {
    auto s = Make("Lock");
    constexpr Color kSteel{200, 204, 214, 255};
    // A half ring centred at y = 0.16 forms the top of the shackle. The legs run from 0.03 to
    // 0.17, so they overlap the ring above, and the body, whose top is at 0.05, covers their lower
    // ends.
    s->shapes.push_back(Arc(0.15f, 0.07f, 0, kTwoPi * 0.5f, kSteel, {0, 0.16f}));
    s->shapes.push_back(Rect({-0.15f, 0.1f}, {0.07f, 0.14f}, kSteel));
    s->shapes.push_back(Rect({0.15f, 0.1f}, {0.07f, 0.14f}, kSteel));
    s->shapes.push_back(
        Polygon(RoundedRect({0, -0.16f}, {0.54f, 0.42f}, 0.06f), art::hud::kGold, kInk, 0.03f));
    s->shapes.push_back(Circle({0, -0.12f}, 0.06f, kInk));
    s->shapes.push_back(Rect({0, -0.22f}, {0.04f, 0.12f}, kInk));
    return s;
}

SpritePtr GetCoinsIcon() {
    auto s = Make("Get Coins");
    s->shapes.push_back(
        Circle({-0.06f, 0.04f}, 0.36f, {255, 196, 30, 255}, {176, 110, 10, 255}, 0.06f));
    s->shapes.push_back(Circle({-0.06f, 0.04f}, 0.24f, {255, 220, 80, 255}));
    // A badge with a plus sign made of two crossed bars, laid over the coin's lower right edge.
    s->shapes.push_back(Circle({0.26f, -0.26f}, 0.2f, art::hud::kGas, kInk, 0.03f));
    s->shapes.push_back(Rect({0.26f, -0.26f}, {0.22f, 0.07f}, kWhite));
    s->shapes.push_back(Rect({0.26f, -0.26f}, {0.07f, 0.22f}, kWhite));
    return s;
}

// Categories 0 to 2 have their own drawing, and any other number gets the fuel can.
SpritePtr UpgradeIcon(int category) {
    auto s = Make("Upgrade");
    switch (category) {
    case 0: // engine: a block with a bolt
        s->shapes.push_back(Polygon(RoundedRect({0, -0.04f}, {0.7f, 0.5f}, 0.06f),
                                    {120, 130, 145, 255}, kInk, 0.03f));
        s->shapes.push_back(Rect({0, 0.28f}, {0.3f, 0.1f}, {120, 130, 145, 255}));
        s->shapes.push_back(Polygon({{0.06f, 0.16f},
                                     {-0.12f, -0.06f},
                                     {0.0f, -0.06f},
                                     {-0.06f, -0.24f},
                                     {0.14f, 0.02f},
                                     {0.02f, 0.02f}},
                                    art::hud::kGold));
        break;
    case 1: // suspension: a spring between two plates
        s->shapes.push_back(Rect({0, 0.34f}, {0.5f, 0.08f}, kWhite));
        s->shapes.push_back(Rect({0, -0.34f}, {0.5f, 0.08f}, kWhite));
        // Five turns of 0.112 take the spring from 0.28 down to -0.28, just inside the plates.
        // Each turn goes right and back left, ending at the height where the next begins.
        for (int i = 0; i < 5; ++i) {
            const float y0 = 0.28f - 0.112f * static_cast<float>(i);
            s->shapes.push_back(Line({-0.2f, y0}, {0.2f, y0 - 0.056f}, 0.06f, art::hud::kJump));
            s->shapes.push_back(
                Line({0.2f, y0 - 0.056f}, {-0.2f, y0 - 0.112f}, 0.06f, art::hud::kJump));
        }
        break;
    case 2: // tyres: a wheel
        s->shapes.push_back(Circle({}, 0.42f, {40, 40, 46, 255}, kInk, 0.03f));
        s->shapes.push_back(Circle({}, 0.22f, {200, 200, 210, 255}, kInk, 0.03f, 5));
        break;
    default: // fuel: a can
        s->shapes.push_back(Polygon(
            {{-0.26f, -0.38f}, {0.26f, -0.38f}, {0.26f, 0.22f}, {0.08f, 0.38f}, {-0.26f, 0.38f}},
            {214, 52, 44, 255}, kInk, 0.03f));
        s->shapes.push_back(Rect({0.2f, 0.38f}, {0.12f, 0.12f}, {214, 52, 44, 255}));
        s->shapes.push_back(Rect({0, -0.08f}, {0.52f, 0.12f}, art::hud::kGold));
        s->shapes.push_back(Polygon(RoundedRect({-0.06f, 0.25f}, {0.2f, 0.08f}, 0.03f), kInk));
        break;
    }
    return s;
}

SpritePtr ItemBorder(bool selected) {
    auto s = Make(selected ? "Selected" : "Not Selected");
    const Color fill = selected ? Color{40, 70, 48, 230} : art::hud::kPanel;
    const Color edge = selected ? art::hud::kGas : art::hud::kPanelEdge;
    s->shapes.push_back(Polygon(RoundedRect({}, {0.98f, 0.94f}, 0.12f), fill, edge, 0.03f));
    return s;
}

// The car spans its square with a little room; its wheels and driver where the race has them.
SpritePtr CarPicture(const CarModel& car) {
    auto s = Make(car.name.c_str());
    float left = 0, right = 0, bottom = 0, top = 0;
    for (const auto* outline : {&car.hull, &car.cabin}) {
        for (Vec2 p : *outline) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::max(top, p.y);
        }
    }
    // The lower of the two axles less the wheel radius, so the tyres fit in the square too.
    bottom = std::min(car.rearWheel.y, car.frontWheel.y) - car.wheelRadius;
    // The longer side is fitted to 0.9 of the square: a car 3 m long and 1.5 m high gets a scale
    // of 0.3. The offset then brings the middle of the car to the origin.
    const float scale = 0.9f / std::max(right - left, top - bottom);
    const Vec2 centre{(left + right) * 0.5f, (bottom + top) * 0.5f};
    const Vec2 offset = centre * -scale;
    // The driver goes in first so that the body covers its lower part. The seat has the same
    // numbers as kDriverSeat in the car template; change both together.
    Place(*s, *DriverSprite(car), offset + Vec2{-0.25f, 0.5f} * scale, scale);
    Place(*s, *CarBodySprite(car), offset, scale);
    // Both wheels are placed after the body and so lie over it, as in the race.
    for (Vec2 wheel : {car.rearWheel, car.frontWheel}) {
        Place(*s, *WheelSprite(car), offset + wheel * scale, scale);
    }
    return s;
}

// Layers a level's scenery in its palette, from the sky to the ground and a flag. The picture is a
// unit square meant to be stretched, and `aspect`, its width over its height, must not be zero.
SpritePtr LevelPicture(art::Theme theme, bool night, int level, float aspect) {
    const art::Palette& palette = art::PaletteFor(theme, night);
    auto s = Make("Level");
    s->shapes.push_back(Rect({0, 0.1f}, {1, 0.8f}, palette.skyTop));
    // Overlaps the first rectangle from -0.3 to 0.1, so the upper colour remains only above that.
    s->shapes.push_back(Rect({0, -0.1f}, {1, 0.4f}, palette.skyBottom));
    std::vector<Vec2> sun;
    constexpr int kSunPoints = 20;
    constexpr float kSunRadius = 0.1f;
    for (int i = 0; i < kSunPoints; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSunPoints;
        // Dividing x by the aspect cancels the later stretch: at aspect 2 the sun is 0.05 by 0.1
        // here and round on screen.
        sun.push_back({0.3f + std::cos(a) * kSunRadius / aspect, 0.26f + std::sin(a) * kSunRadius});
    }
    s->shapes.push_back(Polygon(std::move(sun), palette.sun));
    s->shapes.push_back(Polygon({{-0.5f, -0.1f},
                                 {-0.2f, 0.14f},
                                 {0.05f, -0.02f},
                                 {0.32f, 0.18f},
                                 {0.5f, 0.02f},
                                 {0.5f, -0.3f},
                                 {-0.5f, -0.3f}},
                                palette.far));
    // The ground climbs harder the later the level.
    const float rise = 0.05f + 0.035f * static_cast<float>(level);
    // The two bottom corners come first and the surface follows from right to left, which makes
    // the outline counter-clockwise.
    std::vector<Vec2> ground{{-0.5f, -0.5f}, {0.5f, -0.5f}};
    constexpr int kSteps = 10;
    for (int i = kSteps; i >= 0; --i) {
        const float x = -0.5f + static_cast<float>(i) / kSteps;
        const float y =
            -0.22f + rise * std::sin(x * 9 + static_cast<float>(level)) + rise * 0.6f * (x + 0.5f);
        // The cap keeps steep levels inside the picture. At the right edge, level 0 gives about
        // -0.24, while level 10, with a rise of 0.4, would reach 0.39 and is cut to 0.2.
        ground.push_back({x, std::min(y, 0.2f)});
    }
    s->shapes.push_back(Polygon(ground, palette.groundBody));
    // Index 2 is the first surface point, at the right edge, after the two bottom corners. The
    // pole, 0.32 long, stands with its foot at that height.
    const float flagY = ground[2].y;
    s->shapes.push_back(Rect({0.36f, flagY + 0.16f}, {0.02f, 0.32f}, {240, 240, 240, 255}));
    s->shapes.push_back(Polygon(
        {{0.37f, flagY + 0.32f}, {0.37f, flagY + 0.2f}, {0.5f, flagY + 0.26f}}, art::hud::kBrake));
    return s;
}

} // namespace scenes::home
