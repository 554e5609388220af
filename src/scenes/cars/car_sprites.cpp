/*
 * Turns one row of the car table into flat drawings, each a new sprite whose shapes are listed
 * from back to front, so a later shape covers an earlier one. Positions are metres about the
 * part's own origin, with +x forward. The lamp on the body and the start of the beam both come
 * from Headlight, so they line up as long as the two sprites are drawn at the same origin.
 */
#include "scenes/cars/car_sprites.h"

#include "scenes/art/shapes.h"

#include <algorithm>
#include <cmath>

namespace scenes {
namespace {

constexpr engine::Color kOutline{25, 25, 30, 255};
constexpr engine::Color kGlass{170, 220, 245, 90};
constexpr engine::Color kTyre{30, 30, 34, 255};
constexpr engine::Color kHeadlight{255, 240, 170, 255};
constexpr engine::Color kTaillight{220, 30, 30, 255};
constexpr engine::Color kSkin{240, 200, 160, 255};
constexpr float kOutlineWidth = 0.06f;
constexpr float kRimShare = 0.55f;
constexpr int kSpokes = 5;
constexpr float kLightSize = 0.14f;
constexpr int kRoundings = 2;
constexpr float kHeadRadius = 0.2f;
constexpr float kSeatBack = 0.15f;   // behind the cabin's middle
constexpr float kSeatHeight = 0.25f; // the head's centre over the cabin's floor
constexpr float kBeamLength = 7;
constexpr float kBeamSpread = 1.1f;
constexpr float kBeamDrop = 0.8f; // it lights the road ahead
constexpr engine::Color kBeam{255, 244, 190, 40};
constexpr engine::Color kLampGlow{255, 250, 220, 200};
constexpr engine::Color kEye{30, 30, 36, 255};
constexpr engine::Color kVisor{60, 70, 90, 230};

// The list must hold at least one point, because the iterator is dereferenced without a check;
// Lowest needs the same.
float Extreme(const std::vector<engine::Vec2>& points, bool right) {
    const auto byX = [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; };
    const auto it = right ? std::max_element(points.begin(), points.end(), byX)
                          : std::min_element(points.begin(), points.end(), byX);
    return it->x;
}

float Lowest(const std::vector<engine::Vec2>& points) {
    const auto byY = [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; };
    return std::min_element(points.begin(), points.end(), byY)->y;
}

// Corners cut a quarter of the way along each side, twice over: the outline keeps its shape
// and loses its sharp corners.
std::vector<engine::Vec2> Rounded(std::vector<engine::Vec2> points) {
    // Each pass swaps every corner for two points, so a hull of 8 corners is drawn with 32. The
    // table allows a hull at most 8, so the rounded outline is for drawing, not for colliders.
    for (int pass = 0; pass < kRoundings; ++pass) {
        std::vector<engine::Vec2> cut;
        for (size_t i = 0; i < points.size(); ++i) {
            const engine::Vec2 a = points[i];
            // The index wraps so that the last corner pairs with the first and the closing side is
            // cut too. A side from x = 0 to x = 4 leaves points at 1 and 3.
            const engine::Vec2 b = points[(i + 1) % points.size()];
            cut.push_back(a * 0.75f + b * 0.25f);
            cut.push_back(a * 0.25f + b * 0.75f);
        }
        points = std::move(cut);
    }
    return points;
}

// The lamp's centre lies one lamp size behind the hull's foremost point, level with the body's
// origin: a nose at 1.5 puts it at 1.36.
engine::Vec2 Headlight(const CarModel& car) {
    return {Extreme(car.hull, true) - kLightSize, 0};
}

} // namespace

engine::Vec2 DriverSeat(const CarModel& car) {
    // This is the mean of the corners, not the midpoint between the cabin's ends, so extra corners
    // on one side pull the seat that way. Corners at -0.8, -0.4, 0.4 and 0.6 average -0.05, which
    // puts the seat at -0.2. The cabin must not be empty.
    float middle = 0;
    for (engine::Vec2 p : car.cabin) {
        middle += p.x;
    }
    middle /= static_cast<float>(car.cabin.size());
    return {middle - kSeatBack, Lowest(car.cabin) + kSeatHeight};
}

std::shared_ptr<const engine::Sprite> CarBodySprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name;
    // The cabin goes in first so that the hull covers its lower edge. Its glass is mostly
    // transparent, so a driver drawn beneath the body shows through.
    sprite->shapes.push_back(art::Polygon(Rounded(car.cabin), kGlass, kOutline, kOutlineWidth));
    sprite->shapes.push_back(art::Polygon(Rounded(car.hull), car.paint, kOutline, kOutlineWidth));
    const float front = Extreme(car.hull, true);
    const float back = Extreme(car.hull, false);
    sprite->shapes.push_back(
        art::Rect({(front + back) * 0.5f, -0.05f}, {(front - back) * 0.8f, 0.1f}, car.trim));
    sprite->shapes.push_back(art::Rect(Headlight(car), {kLightSize, kLightSize}, kHeadlight));
    sprite->shapes.push_back(
        art::Rect({back + kLightSize, 0}, {kLightSize, kLightSize}, kTaillight));
    return sprite;
}

std::shared_ptr<const engine::Sprite> WheelSprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name + " wheel";
    sprite->shapes.push_back(art::Circle({}, car.wheelRadius, kTyre, kOutline, kOutlineWidth));
    sprite->shapes.push_back(
        art::Circle({}, car.wheelRadius * kRimShare, car.rim, kOutline, kOutlineWidth, kSpokes));
    return sprite;
}

// A helmet in the car's trim with its visor up, and a face looking ahead: eye, brow, smile.
std::shared_ptr<const engine::Sprite> DriverSprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name + " driver";
    const float r = kHeadRadius;
    sprite->shapes.push_back(art::Rect({-0.02f, -r * 1.3f}, {r * 2.2f, r * 1.2f}, car.trim));
    sprite->shapes.push_back(art::Circle({}, r, kSkin, kOutline, kOutlineWidth));
    std::vector<engine::Vec2> helmet;
    // Nine points run from 9 to 171 degrees, front to back over the crown. The four added after
    // the loop drop behind the head and return forwards above the eye, leaving the face uncovered.
    for (int i = 0; i <= 8; ++i) {
        const float angle = 3.14159265f * (0.05f + 0.9f * static_cast<float>(i) / 8);
        helmet.push_back({r * 1.12f * std::cos(angle) - r * 0.1f, r * 1.12f * std::sin(angle)});
    }
    helmet.push_back({-r * 1.15f, -r * 0.3f});
    helmet.push_back({-r * 0.8f, -r * 0.3f});
    helmet.push_back({-r * 0.5f, r * 0.25f});
    helmet.push_back({r, r * 0.25f});
    sprite->shapes.push_back(art::Polygon(helmet, car.trim, kOutline, kOutlineWidth * 0.8f));
    sprite->shapes.push_back(art::Rect({r * 0.45f, r * 0.36f}, {r * 1.1f, r * 0.16f}, kVisor));
    sprite->shapes.push_back(art::Circle({r * 0.5f, r * 0.02f}, r * 0.16f, kEye));
    sprite->shapes.push_back(art::Circle({r * 0.55f, r * 0.07f}, r * 0.05f, {255, 255, 255, 255}));
    sprite->shapes.push_back(art::Polygon({{r * 0.25f, -r * 0.45f},
                                           {r * 0.75f, -r * 0.5f},
                                           {r * 0.85f, -r * 0.3f},
                                           {r * 0.7f, -r * 0.38f}},
                                          kOutline));
    sprite->shapes.push_back(art::Circle({r * 0.2f, -r * 0.25f}, r * 0.18f, {240, 140, 130, 150}));
    return sprite;
}

// Cones of light ahead of the lamp, one inside another and all ending in one blunt tip, so
// that the beam is brightest along its middle and fades to its sides; the lamp's glow over
// them.
std::shared_ptr<const engine::Sprite> HeadlightSprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name + " headlight";
    const engine::Vec2 lamp = Headlight(car);
    const engine::Vec2 end = lamp + engine::Vec2{kBeamLength, -kBeamDrop};
    const engine::Vec2 tip = end + engine::Vec2{kBeamLength * 0.15f, -kBeamSpread * 0.25f};
    // All cones share one faint alpha, so the brightness comes from overlap: three layers in the
    // middle, one at the edge. At the far end a cone opens fully downwards but half as far
    // upwards, 1.1 and 0.55 for the widest.
    for (float share : {1.0f, 0.65f, 0.35f}) {
        const engine::Vec2 widen{0, kBeamSpread * share};
        sprite->shapes.push_back(
            art::Polygon({lamp - engine::Vec2{0, kLightSize / 2}, end - widen, tip,
                          end + widen * 0.5f, lamp + engine::Vec2{0, kLightSize / 2}},
                         kBeam));
    }
    sprite->shapes.push_back(art::Circle(lamp, kLightSize * 1.4f, kLampGlow));
    return sprite;
}

} // namespace scenes
