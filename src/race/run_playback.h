#pragma once

// Plays a recorded run on a drawing of its car, without physics: the root follows the body
// and the two wheel objects the wheels, at the sample it is told each physics step (between
// samples, interpolated), drawn between steps as the bodies of the race are.

#include "race/run_file.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/stepped_pose.h"
#include "platform/core/vec.h"

#include <memory>

class RunPlayback : public engine::Component {
public:
    std::shared_ptr<const RecordedRun> run;
    engine::Ref<engine::SteppedPose> body;
    engine::Ref<engine::SteppedPose> rearWheel;
    engine::Ref<engine::SteppedPose> frontWheel;
    engine::Vec2 rearAnchor; // where the wheels turn, on the body
    engine::Vec2 frontAnchor;

    // The run's first and last poses hold before and after it.
    void StepTo(double sample);
    // There at once, with nothing drawn between.
    void PlaceAt(double sample);
    // The pose at `sample`; the run's ends hold beyond it.
    RunPose PoseAt(double sample) const;
    double LastSample() const;

private:
    void Show(double sample, bool step);
};
