#pragma once

// Connects the on-screen pedals to the player's car and writes the speed read-outs: the car's
// speed along its heading in km/h, in the number and through the needle. A pedal still held
// when the pedals open again (after a boost) takes effect then. A pedal pressed partway (a
// pad's trigger, or with the player's option a finger low on the pedal) drives partway.

#include "race/speed_meter_controller.h"
#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

class CarInput : public engine::Component {
public:
    static constexpr float kFindCarDelay = 0.3f;

    engine::Ref<::SpeedMeter_Controller> SpeedMeter_Controller;
    bool isSpeedUp = false;
    bool isSpeedDown = false;
    engine::Ref<engine::Text> SpeedText;
    float mspeed = 0; // metres per second along the heading, taken for the number
    engine::Ref<CarController> carController;
    // The pedals, read for how far they are pressed.
    engine::Ref<engine::Button> gasPedal;
    engine::Ref<engine::Button> brakePedal;

    void Gas();
    void Brake();
    void ReleaseGasBrake();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence FindCar();
    void TakeHeldPedalWhenOpened();
    void TurnNeedle();
    void ShowSpeed();
    float Travel(const engine::Ref<engine::Button>& pedal) const;
    void FollowTravel();

    int heldPedal_ = 0; // +1 gas, -1 brake, 0 none: the finger's, open pedals or not
    bool wasOpen_ = false;
    bool travelAlongPedal_ = false; // the player's option: a finger's place up the pedal counts
};
