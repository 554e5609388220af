#pragma once

// The cars of the game: every value that makes one car look and drive unlike another, in one
// table. Positions are on the car body, metres; the body's origin is its middle.

#include "platform/core/vec.h"
#include "platform/render/color.h"

#include <span>
#include <string>
#include <vector>

namespace scenes {

enum class DrivenWheel { Rear, Front };

struct CarModel {
    std::string name;                // of the template in the engine's resources
    std::vector<engine::Vec2> hull;  // convex, counter-clockwise, at most 8 points
    std::vector<engine::Vec2> cabin; // convex, counter-clockwise, on top of the hull
    engine::Vec2 centerOfMass;
    float bodyMass; // kilograms
    float wheelRadius;
    float wheelMass;
    engine::Vec2 rearWheel;
    engine::Vec2 frontWheel;
    float suspensionFrequency; // hertz
    float suspensionDamping;   // ratio
    float motorTorque;         // newton metres, the driven wheel's motor
    DrivenWheel driven;
    engine::Color paint;
    engine::Color trim;
    engine::Color rim;
};

std::span<const CarModel> CarTable();

} // namespace scenes
