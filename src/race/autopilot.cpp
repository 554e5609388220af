#include "race/autopilot.h"

#include "race/start_point.h"
#include "state/controls.h"

#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

#include <cmath>

// Added to the engine by its owner; leaves it when dropped.
Autopilot::~Autopilot() {
    engine_.RemoveSystem(*this);
}

void Autopilot::SetOn(bool on) {
    on_ = on;
    if (!on) {
        ui_.ReleaseVirtual(kGasPointer);
        ui_.ReleaseVirtual(kJumpPointer);
        jumpHeld_ = false;
        stuckFor_ = 0;
    }
}

void Autopilot::OnFrameBegin() {
    if (!on_) {
        return;
    }
    if (jumpHeld_) {
        ui_.ReleaseVirtual(kJumpPointer); // held through one frame: a tap
        jumpHeld_ = false;
    }
    HoldGas();
    WatchForStuck();
}

// A pedal that is hidden, covered or gone holds nothing: try again every frame.
void Autopilot::HoldGas() {
    if (ui_.pointers().Held(kGasPointer) != nullptr) {
        return;
    }
    ui_.ReleaseVirtual(kGasPointer);
    ui_.PressNamed(kGasPointer, controls::Gas);
}

void Autopilot::WatchForStuck() {
    const StartPoint* start = StartPoint::instance.get();
    const CarController* car = start != nullptr ? start->playerCar.get() : nullptr;
    if (car == nullptr || !start->isRace || car->HoriTemp <= 0) {
        stuckFor_ = 0;
        return;
    }
    stuckFor_ = std::fabs(car->speed) < kStuckSpeed ? stuckFor_ + engine_.time().deltaTime : 0;
    if (stuckFor_ >= kStuckSeconds) {
        TapJump();
        stuckFor_ = 0;
    }
}

void Autopilot::TapJump() {
    if (ui_.PressNamed(kJumpPointer, controls::Jump)) {
        jumpHeld_ = true;
        ++jumpsTapped_;
    }
}
