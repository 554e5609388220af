/*
 * Points the needle at the speed of the car tagged as the player's, and leaves it where it stood
 * while the race start has not yet set isReadCarData or no such car is found.
 */
#include "race/speed_meter_controller.h"

#include "race/start_point.h"
#include "vehicle/car_controller.h"
#include "vehicle/car_tags.h"

#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>

void SpeedMeter_Controller::FollowCar() {
    if (!StartPoint::isReadCarData) {
        return;
    }
    engine::SceneObject* car = engine().FindWithTag(car_tags::kPlayerBody);
    const CarController* controller = car != nullptr ? car->GetComponent<CarController>() : nullptr;
    if (controller == nullptr) {
        return;
    }
    CheckSpeedo = controller->forwardSpeed;
    if (needleTransform) {
        // The sign is dropped before the cap: -20 m/s gives 72 km/h and -144 degrees, while 40 m/s
        // gives 144, capped at 135, and -270 degrees.
        const float kmh = std::min(std::fabs(Kmh(CheckSpeedo)), kFullScaleKmh);
        needleTransform->SetRotation(-kDegreesPerKmh * kmh);
    }
}
