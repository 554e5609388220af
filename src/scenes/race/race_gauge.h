#pragma once

// The race's speedometer: a round dial with a ring that fills with the speed over the needle's
// three-quarter sweep, the needle riding the ring, and the number with "km/h" in its hub.

#include "race/car_input.h"
#include "race/speed_meter_controller.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace scenes {

// Fills the ring from the same reading as the needle, so the two always agree.
class GaugeRing : public engine::Component {
public:
    engine::Ref<SpeedMeter_Controller> meter;
    engine::Ref<engine::Image> ring;

    static float Share(float metresPerSecond);

protected:
    void LateUpdate() override;
};

SpeedMeter_Controller& BuildRaceGauge(engine::SceneObject& canvas, CarInput& input);

} // namespace scenes
