#pragma once

// Car templates built from the car table, registered by car name in the engine's resources.
// A car: a root with Setting_AiCar; its first child the body (tagged "Car": CarController,
// Rigidbody2D, engine AudioSource, EulerGet, both wheel joints); the wheels beside it.

#include "scenes/cars/car_table.h"

#include "platform/core/resources.h"

namespace scenes {

// A car for the night carries the beam of its headlight ("Headlight", on the body).
engine::Template MakeCarTemplate(const CarModel& car, bool headlights = false);
void RegisterCarTemplates(engine::Resources& resources);

} // namespace scenes
