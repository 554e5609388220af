#pragma once

// The flat-vector drawings of a car: the body (hull and cabin with rounded outlines, a stripe,
// lights), a wheel (tyre, rim and spokes so its turning shows), the driver (helmet and face)
// and the beam of its headlight for the night.

#include "scenes/cars/car_table.h"

#include "platform/render/sprite.h"

#include <memory>

namespace scenes {

std::shared_ptr<const engine::Sprite> CarBodySprite(const CarModel& car);
std::shared_ptr<const engine::Sprite> WheelSprite(const CarModel& car);
std::shared_ptr<const engine::Sprite> DriverSprite(const CarModel& car);
// Drawn from the headlight forwards, in the body's units.
std::shared_ptr<const engine::Sprite> HeadlightSprite(const CarModel& car);
// Where the driver's head sits on the body: low in the cabin, behind its middle.
engine::Vec2 DriverSeat(const CarModel& car);

} // namespace scenes
