#pragma once

// A car drawn without physics, to play a recorded run on: the car's own drawings of body,
// driver and wheels in a tint, on the playback components, with no collider, so it touches
// nothing and collects nothing.

#include "scenes/cars/car_table.h"
#include "vehicle/car_orders.h"

#include "platform/core/resources.h"
#include "platform/render/color.h"

#include <string>

namespace scenes {

struct RunLookStyle {
    std::string name; // of the look's root
    engine::Color tint;
    int order; // the driver's; body and wheels draw above it
};

// The best run racing along: see-through, behind every car.
inline const RunLookStyle kGhostLook{"Ghost", {215, 238, 255, 150}, 0};
// The run just driven, as the car itself looked.
inline const RunLookStyle kReplayLook{
    "Replay", {255, 255, 255, 255}, car_orders::kPlayer + car_orders::kDriver};

engine::Template MakeRunLook(const CarModel& car, const RunLookStyle& style);

} // namespace scenes
