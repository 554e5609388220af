/*
 * Turns a fractional sample number into a blended pose and hands it to the body and the two
 * wheels. Stepping and placing share one path and differ only in the call made on each part.
 * Without a run, or with an empty one, the pose is all zeros.
 */
#include "race/run_playback.h"

#include <algorithm>
#include <cmath>

void RunPlayback::StepTo(double sample) {
    Show(sample, true);
}

void RunPlayback::PlaceAt(double sample) {
    Show(sample, false);
}

double RunPlayback::LastSample() const {
    return run && !run->poses.empty() ? static_cast<double>(run->poses.size() - 1) : 0;
}

RunPose RunPlayback::PoseAt(double sample) const {
    if (!run || run->poses.empty()) {
        return {};
    }
    const double at = std::clamp(sample, 0.0, LastSample());
    const auto before = static_cast<size_t>(std::floor(at));
    // Sample 10.25 mixes poses 10 and 11 with weight 0.25; at the last sample both neighbours are
    // the same pose, so nothing is read past the end.
    const size_t after = std::min(before + 1, run->poses.size() - 1);
    return Lerp(run->poses[before], run->poses[after], static_cast<float>(at - before));
}

void RunPlayback::Show(double sample, bool step) {
    const RunPose pose = PoseAt(sample);
    const engine::Vec2 at{pose.x, pose.y};
    auto set = [step](const engine::Ref<engine::SteppedPose>& part, engine::Vec2 position,
                      float rotation) {
        if (!part) {
            return;
        }
        if (step) {
            part->Step(position, rotation);
        } else {
            part->Place(position, rotation);
        }
    };
    // The body first: the wheels are its children, placed in the world from where it now is.
    set(body, at, pose.angle);
    set(rearWheel, at + engine::Rotate(rearAnchor, pose.angle), pose.rearWheel);
    set(frontWheel, at + engine::Rotate(frontAnchor, pose.angle), pose.frontWheel);
}
