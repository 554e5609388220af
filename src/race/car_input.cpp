/*
 * Pedal events first note the finger in heldPedal_ and reach the car only while the race is open.
 * Update compares the open state with that of the frame before, to hand over a pedal still held.
 * The needle follows the finger even while the race is closed, whereas the number follows the
 * car's own speed.
 */
#include "race/car_input.h"

#include "race/start_point.h"
#include "race/start_point1.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"

#include <cmath>
#include <string>

namespace {

// Gas relies on this test before it uses StartPoint::instance without checking it again.
bool RaceOpen() {
    return StartPoint::instance && StartPoint::instance->isRace;
}

// Halves go to the even neighbour (the default rounding mode), as the number always has.
long Nearest(float value) {
    // For example, 2.5 gives 2 and 3.5 gives 4.
    return std::lrint(value);
}

} // namespace

void CarInput::Start() {
    StartSequence(FindCar());
}

// Looks for the car once, after the delay. If no start point exists by then, carController is left
// as it was, and without a car the pedals only note the finger.
engine::Sequence CarInput::FindCar() {
    co_await engine::Seconds{kFindCarDelay};
    if (engine().scenes().ActiveSceneName() == scene_names::MainMenu) {
        if (StartPoint1::instance) {
            carController = StartPoint1::instance->playerCar;
        }
    } else if (StartPoint::instance) {
        carController = StartPoint::instance->playerCar;
    }
}

void CarInput::Gas() {
    // Noted before the test below, so that a refused press is still known when the race opens.
    heldPedal_ = 1;
    if (!RaceOpen() || !carController) {
        return;
    }
    isSpeedUp = true;
    carController->HoriTemp = 1;
    StartPoint::instance->IsRacePress = true;
}

void CarInput::Brake() {
    heldPedal_ = -1;
    if (!RaceOpen() || !carController) {
        return;
    }
    carController->HoriTemp = -1;
    isSpeedDown = true;
}

void CarInput::ReleaseGasBrake() {
    heldPedal_ = 0;
    if (RaceOpen()) {
        if (carController) {
            carController->HoriTemp = 0;
        }
        isSpeedUp = false;
    }
    // Cleared even while the race is closed, unlike the car's input above.
    if (StartPoint::instance) {
        StartPoint::instance->IsRacePress = false;
    }
}

// A press while a boost shuts the pedals is refused; the finger still on the pedal when
// they open again drives, as a new press would.
void CarInput::TakeHeldPedalWhenOpened() {
    const bool open = RaceOpen();
    // Acts only on the change from closed to open. As wasOpen_ starts false, a pedal held before
    // the race start also counts in the first open frame.
    if (open && !wasOpen_) {
        if (heldPedal_ > 0) {
            Gas();
        } else if (heldPedal_ < 0) {
            Brake();
        }
    }
    wasOpen_ = open;
}

void CarInput::TurnNeedle() {
    if (!SpeedMeter_Controller) {
        return;
    }
    if (heldPedal_ > 0) {
        SpeedMeter_Controller->SpeedUp();
    } else if (heldPedal_ < 0) {
        SpeedMeter_Controller->SpeedDown();
    } else {
        SpeedMeter_Controller->SpeedRelease();
    }
}

void CarInput::ShowSpeed() {
    mspeed = carController->forwardSpeed;
    if (SpeedText) {
        SpeedText->text = std::to_string(Nearest(SpeedMeter_Controller::Kmh(mspeed)));
    }
}

void CarInput::Update() {
    TakeHeldPedalWhenOpened();
    TurnNeedle();
    if (carController) {
        ShowSpeed();
    }
}
