/*
 * Turns a car table entry into sprites of flat shapes, with sizes and paint from the entry and
 * fixed tones for glass, tyres, lights and skin. Each function starts a new sprite and adds its
 * shapes back to front, so the hull covers the cabin's lower edge and the rim lies on the tyre.
 * Shapes are placed around the part's own origin, and the caller positions the part.
 */
#include "scenes/cars/car_sprites.h"

#include "scenes/art/shapes.h"

#include <algorithm>

namespace scenes {
namespace {

constexpr engine::Color kOutline{25, 25, 30, 255};
constexpr engine::Color kGlass{150, 210, 240, 150};
constexpr engine::Color kTyre{30, 30, 34, 255};
constexpr engine::Color kHeadlight{255, 240, 170, 255};
constexpr engine::Color kTaillight{220, 30, 30, 255};
constexpr engine::Color kSkin{240, 200, 160, 255};
constexpr float kOutlineWidth = 0.06f;
constexpr float kRimShare = 0.55f;
constexpr int kSpokes = 5;
constexpr float kLightSize = 0.14f;

// The list must hold at least one point, since on an empty one the search yields end(), which
// cannot be read.
float Extreme(const std::vector<engine::Vec2>& points, bool right) {
    const auto byX = [](engine::Vec2 a, engine::Vec2 b) { return a.x < b.x; };
    const auto it = right ? std::max_element(points.begin(), points.end(), byX)
                          : std::min_element(points.begin(), points.end(), byX);
    return it->x;
}

} // namespace

std::shared_ptr<const engine::Sprite> CarBodySprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name;
    sprite->shapes.push_back(art::Polygon(car.cabin, kGlass, kOutline, kOutlineWidth));
    sprite->shapes.push_back(art::Polygon(car.hull, car.paint, kOutline, kOutlineWidth));
    const float front = Extreme(car.hull, true);
    const float back = Extreme(car.hull, false);
    // The stripe is centred on the hull and takes 0.8 of its length: from -1 to 1.4 it sits at x =
    // 0.2 and is 1.92 long.
    sprite->shapes.push_back(
        art::Rect({(front + back) * 0.5f, -0.05f}, {(front - back) * 0.8f, 0.1f}, car.trim));
    sprite->shapes.push_back(
        art::Rect({front - kLightSize, 0}, {kLightSize, kLightSize}, kHeadlight));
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

std::shared_ptr<const engine::Sprite> DriverSprite(const CarModel& car) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = car.name + " driver";
    const float headRadius = 0.17f;
    sprite->shapes.push_back(art::Circle({}, headRadius, kSkin, kOutline, kOutlineWidth));
    // The band covers the top of the head: centred at 0.102 and 0.136 high, it runs from 0.034 up
    // to 0.17, the head's radius.
    sprite->shapes.push_back(
        art::Rect({0, headRadius * 0.6f}, {headRadius * 2, headRadius * 0.8f}, car.trim));
    return sprite;
}

} // namespace scenes
