#pragma once

// The flat-vector drawings of a car: the body (hull and cabin with outlines, a stripe, lights),
// a wheel (tyre, rim and spokes so its turning shows) and the driver's head.

#include "scenes/cars/car_table.h"

#include "platform/render/sprite.h"

#include <memory>

namespace scenes {

std::shared_ptr<const engine::Sprite> CarBodySprite(const CarModel& car);
std::shared_ptr<const engine::Sprite> WheelSprite(const CarModel& car);
std::shared_ptr<const engine::Sprite> DriverSprite(const CarModel& car);

} // namespace scenes
