#include "race/car_input.h"

#include "race/start_point.h"
#include "race/start_point1.h"
#include "state/keys.h"
#include "state/scene_names.h"
#include "state/store.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_system.h"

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
    const engine::Settings* settings = StoreOf(engine());
    travelAlongPedal_ = settings != nullptr && settings->GetInt(keys::PedalTravel) == keys::On;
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
    heldPedal_ = 1;
    if (!RaceOpen() || !carController) {
        return;
    }
    isSpeedUp = true;
    carController->HoriTemp = 1;
    carController->pedalTravel = Travel(gasPedal);
    StartPoint::instance->IsRacePress = true;
}

void CarInput::Brake() {
    heldPedal_ = -1;
    if (!RaceOpen() || !carController) {
        return;
    }
    carController->HoriTemp = -1;
    carController->pedalTravel = Travel(brakePedal);
    isSpeedDown = true;
}

void CarInput::ReleaseGasBrake() {
    heldPedal_ = 0;
    if (RaceOpen()) {
        if (carController) {
            carController->HoriTemp = 0;
            carController->pedalTravel = 1;
        }
        isSpeedUp = false;
    }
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

// A pedal not given (or pressed by no pointer) drives fully, as a plain press does.
float CarInput::Travel(const engine::Ref<engine::Button>& pedal) const {
    engine::UiSystem* ui = engine().services().Find<engine::UiSystem>();
    if (!pedal || ui == nullptr || !pedal->isPressed()) {
        return 1;
    }
    return ui->pointers().Travel(*pedal, travelAlongPedal_);
}

// A trigger eased in or out, or a finger sliding along the pedal, while the pedal stays held.
void CarInput::FollowTravel() {
    if (!RaceOpen() || !carController || heldPedal_ == 0 ||
        carController->HoriTemp != static_cast<float>(heldPedal_)) {
        return;
    }
    carController->pedalTravel = Travel(heldPedal_ > 0 ? gasPedal : brakePedal);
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
    FollowTravel();
    TurnNeedle();
    if (carController) {
        ShowSpeed();
    }
}
