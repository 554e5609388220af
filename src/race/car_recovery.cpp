/*
 * Checks every frame whether the player's car is stuck or overturned, and puts it back on the
 * ground when the reset is pressed. Update feeds the car to Watch, whose two timers lead to Offer;
 * ResetCar acts only while that offer stands, then clears the timers and withdraws it. With no
 * car, or once the race has finished, nothing is offered.
 */
#include "race/car_recovery.h"

#include "race/start_point.h"

#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/shape_colliders.h"
#include "platform/physics/teleport.h"
#include "platform/physics/wheel_joint2d.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kProbeAbove = 40;
constexpr float kProbeLength = 400;
constexpr float kSlopeSpan = 1;      // metres each side of the spot, for the ground's slope
constexpr float kSteepestSlope = 35; // degrees
constexpr float kDropClearance = 0.15f;
constexpr float kRadToDeg = 57.2957795f;

bool Upright(const engine::SceneObject& body) {
    // A car tilted up to 90 degrees, flat on its side included, still counts as upright.
    return body.Up().y >= 0;
}

// The ground's height at `x`, looked for from high above `y`.
float GroundAt(const engine::PhysicsWorld& world, float x, float y) {
    // The ray starts 40 above `y` and so reaches 360 below it; on a miss `y` itself stands in for
    // the ground.
    const engine::RaycastHit2D hit = world.Raycast({x, y + kProbeAbove}, {0, -1}, kProbeLength);
    return hit.collider != nullptr ? hit.point.y : y;
}

} // namespace

CarController* CarRecovery::Car() const {
    return StartPoint::instance ? StartPoint::instance->playerCar.get() : nullptr;
}

void CarRecovery::Update() {
    CarController* car = Car();
    if (car == nullptr || (GameManager && GameManager->Finished)) {
        Offer(false);
        return;
    }
    Watch(*car);
}

void CarRecovery::Watch(const CarController& car) {
    const engine::SceneObject& body = car.gameObject();
    const engine::Vec2 at = body.Position().xy();
    const float dt = engine().time().deltaTime;
    const bool gasHeld = car.HoriTemp > 0;
    // Distance is taken from the anchor `stillAt_`, not from the last frame, so slow creeping adds
    // up to a metre and restarts the clock.
    const bool moved = !watching_ || (at - stillAt_).Length() >= kStuckMetres;
    if (moved || !gasHeld) {
        stillAt_ = at;
        stillFor_ = 0;
        watching_ = true;
        // Letting go of the gas clears the clock but leaves a standing offer, so the player can
        // release the pedal and press reset.
        if (moved && offered_ && Upright(body)) {
            Offer(false); // it found its own way out
        }
    } else {
        stillFor_ += dt;
    }
    upsideDownFor_ = Upright(body) ? 0 : upsideDownFor_ + dt;
    if (stillFor_ >= kStuckSeconds || upsideDownFor_ >= kUpsideDownSeconds) {
        Offer(true);
    }
}

void CarRecovery::Offer(bool offered) {
    offered_ = offered;
    if (resetControl && resetControl->activeSelf() != offered) {
        resetControl->SetActive(offered);
    }
}

void CarRecovery::ResetCar() {
    CarController* car = Car();
    if (!offered_ || car == nullptr || (GameManager && GameManager->Finished)) {
        return;
    }
    PlaceBehind(*car);
    ++resets_;
    // Makes the next Watch take the new place as its anchor instead of measuring from the old one.
    watching_ = false;
    stillFor_ = 0;
    upsideDownFor_ = 0;
    Offer(false);
}

// Upright along the ground's slope, every wheel just above the ground below it.
void CarRecovery::PlaceBehind(CarController& car) {
    const engine::PhysicsWorld* world = engine::PhysicsWorld::Of(engine());
    engine::SceneObject& body = car.gameObject();
    const engine::Vec2 from = body.Position().xy();
    const float x = from.x - kBackMetres;
    float y = from.y;
    float angle = 0;
    if (world != nullptr) {
        // Rise over a 2 m span: a rise of 1 gives about 26.6 degrees, a rise of 2 gives 45, cut to
        // 35.
        const float rise =
            GroundAt(*world, x + kSlopeSpan, from.y) - GroundAt(*world, x - kSlopeSpan, from.y);
        angle = std::clamp(std::atan2(rise, 2 * kSlopeSpan) * kRadToDeg, -kSteepestSlope,
                           kSteepestSlope);
        y = GroundAt(*world, x, from.y) + kDropClearance;
        for (int i = 0; i < body.ComponentCount(); ++i) {
            const auto* joint = dynamic_cast<const engine::WheelJoint2D*>(&body.ComponentAt(i));
            if (joint == nullptr || !joint->connectedBody) {
                continue;
            }
            const engine::SceneObject& wheel = joint->connectedBody->gameObject();
            const auto* tyre = wheel.GetComponent<engine::CircleCollider2D>();
            const float radius = tyre != nullptr ? tyre->radius : 0;
            // Where the wheel will sit relative to the body once the body has turned to `angle`.
            const engine::Vec2 offset =
                engine::Rotate(wheel.Position().xy() - from, angle - body.Rotation());
            // The highest demand of any wheel wins. With ground at 2, radius 0.4 and offset.y
            // -0.5, y is at least 3.05, leaving the tyre's underside at 2.15.
            y = std::max(y, GroundAt(*world, x + offset.x, from.y) + radius + kDropClearance -
                                offset.y);
        }
    }
    engine::Teleport(body, {x, y}, angle);
}
