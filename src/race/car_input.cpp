#include "race/car_input.h"

#include "race/start_point.h"
#include "race/start_point1.h"
#include "state/scene_names.h"

#include "platform/core/engine.h"

#include <cmath>
#include <string>

namespace {

bool RaceOpen() {
    return StartPoint::instance && StartPoint::instance->isRace;
}

// Halves go to the even neighbour (the default rounding mode), as the number always has.
long Nearest(float value) {
    return std::lrint(value);
}

} // namespace

void CarInput::Start() {
    StartSequence(FindCar());
}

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
    if (!RaceOpen() || !carController) {
        return;
    }
    isSpeedUp = true;
    carController->HoriTemp = 1;
    StartPoint::instance->IsRacePress = true;
}

void CarInput::Brake() {
    if (!RaceOpen() || !carController) {
        return;
    }
    carController->HoriTemp = -1;
    isSpeedDown = true;
}

void CarInput::ReleaseGasBrake() {
    if (RaceOpen()) {
        if (carController) {
            carController->HoriTemp = 0;
        }
        isSpeedUp = false;
    }
    if (StartPoint::instance) {
        StartPoint::instance->IsRacePress = false;
    }
}

// The needle stands clockwise of rest when its rotation quaternion's z is negative.
bool CarInput::NeedleShowsForward() const {
    if (!SpeedMeter_Controller || !SpeedMeter_Controller->needleTransform) {
        return false;
    }
    constexpr float kHalfRadiansPerDegree = 3.14159265358979f / 360.0f;
    return std::sin(SpeedMeter_Controller->needleTransform->Rotation() * kHalfRadiansPerDegree) < 0;
}

void CarInput::ShowSpeed(float factor) {
    mspeed = carController->speed;
    if (SpeedText) {
        SpeedText->text = std::to_string(Nearest(mspeed * factor));
    }
}

void CarInput::Update() {
    if (isSpeedUp) {
        if (SpeedMeter_Controller) {
            SpeedMeter_Controller->SpeedUp();
        }
        if (carController) {
            ShowSpeed(kPedalFactor);
        }
    } else {
        if (NeedleShowsForward()) {
            SpeedMeter_Controller->SpeedRelease();
        }
        if (carController) {
            ShowSpeed(kRollFactor);
        }
    }
    if (isSpeedDown) {
        if (NeedleShowsForward()) {
            SpeedMeter_Controller->SpeedDown();
        }
        if (mspeed > 0 && carController) {
            ShowSpeed(kPedalFactor);
        }
    }
}
