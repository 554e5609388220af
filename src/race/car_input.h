#pragma once

// Connects the on-screen pedals to the player's car and writes the speed number: the car's
// speed times 5 while gas is held, times 7 otherwise (until the first brake press, after
// which times 5 whenever the car rolls forward).

#include "race/speed_meter_controller.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/text.h"

class CarInput : public engine::Component {
public:
    static constexpr float kFindCarDelay = 0.3f;
    static constexpr float kPedalFactor = 5;
    static constexpr float kRollFactor = 7;

    engine::Ref<::SpeedMeter_Controller> SpeedMeter_Controller;
    bool isSpeedUp = false;
    bool isSpeedDown = false;
    engine::Ref<engine::Text> SpeedText;
    float mspeed = 0;
    engine::Ref<CarController> carController;

    void Gas();
    void Brake();
    void ReleaseGasBrake();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence FindCar();
    bool NeedleShowsForward() const;
    void ShowSpeed(float factor);
};
