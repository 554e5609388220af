#pragma once

// The main menu's demonstration car: one car drawn from the table, driving on permanent gas.

#include "vehicle/car_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"

#include <vector>

class StartPoint1 : public engine::Component {
public:
    static constexpr float kDemoMaxSpeed = 30;

    static inline engine::Ref<StartPoint1> instance;

    std::vector<engine::Template> cars;
    engine::Ref<CarController> playerCar;

protected:
    void Start() override;
};
