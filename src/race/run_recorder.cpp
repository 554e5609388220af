/*
 * Counts physics steps as the race clock and encodes the car's pose at a fixed interval of them.
 * FixedUpdate counts, samples and moves the ghost; Update watches for the start and finish flags
 * and notes the step and sample count when each is first seen. Sampling goes on for a short tail
 * after the finish, so the finished run is the front part of the encoded bytes, and only its
 * length is stored.
 */
#include "race/run_recorder.h"

#include "race/game_manager.h"
#include "race/start_point.h"
#include "state/game_version.h"
#include "state/keys.h"

#include "platform/core/engine.h"
#include "platform/physics/wheel_joint2d.h"
#include "platform/settings/settings.h"

#include <utility>

namespace {

// Adding a half before the cast rounds to the nearest whole step, in case the division lands just
// below one.
constexpr int64_t kTailSteps =
    static_cast<int64_t>(RunRecorder::kTailSeconds / engine::Time::fixedDeltaTime + 0.5f);

} // namespace

void RunRecorder::Awake() {
    instance = this;
    encoder_.Reserve(kReservedSamples);
}

// The wheels hang on the body's two joints; the rear one sits further back.
bool RunRecorder::FindCar() {
    const StartPoint* start = StartPoint::instance.get();
    if (start == nullptr || !start->playerCar) {
        return false;
    }
    engine::SceneObject& car = start->playerCar->gameObject();
    body_ = car.GetComponent<engine::Rigidbody2D>();
    const engine::WheelJoint2D* joints[2] = {};
    int found = 0;
    for (int i = 0; i < car.ComponentCount() && found < 2; ++i) {
        if (const auto* joint = dynamic_cast<engine::WheelJoint2D*>(&car.ComponentAt(i))) {
            joints[found++] = joint;
        }
    }
    if (!body_ || found < 2) {
        return false;
    }
    if (joints[0]->anchor.x > joints[1]->anchor.x) {
        std::swap(joints[0], joints[1]);
    }
    rearWheel_ = joints[0]->connectedBody;
    frontWheel_ = joints[1]->connectedBody;
    info_.gameVersion = game_version::kVersion;
    info_.track = track;
    info_.car = start->selectedCar;
    if (const auto* settings = engine().services().Find<engine::Settings>()) {
        info_.level = settings->GetInt(keys::SelectedLevel, 0);
        // In the order of RunInfo's upgrades. The keys are indexed by car, so `info_.car` has to
        // be set before they are read.
        const keys::IndexedKey* kinds[kUpgradeKinds] = {&keys::Engine, &keys::Suspension,
                                                        &keys::Speed, &keys::Fuel};
        for (int k = 0; k < kUpgradeKinds; ++k) {
            info_.upgrades[static_cast<size_t>(k)] = settings->GetInt((*kinds[k])(info_.car), 0);
        }
    }
    return true;
}

void RunRecorder::FixedUpdate() {
    // The clock stays at -1 and the search is repeated each step until the car is found, so step 0
    // is the first that can be sampled.
    if (steps_ < 0 && !FindCar()) {
        return;
    }
    ++steps_;
    // With 2 steps per sample, steps 0, 2, 4 and so on are recorded; once the end is marked, only
    // those within the tail are.
    if (steps_ % kStepsPerSample == 0 && (endStep_ < 0 || steps_ <= endStep_ + kTailSteps)) {
        Sample();
    }
    ShowGhost();
}

void RunRecorder::Sample() {
    auto turn = [](const engine::Ref<engine::Rigidbody2D>& wheel) {
        return wheel ? wheel->rotation() : 0.0f;
    };
    if (body_) {
        const engine::Vec2 at = body_->position();
        encoder_.Add({at.x, at.y, body_->rotation(), turn(rearWheel_), turn(frontWheel_)});
    }
}

// The physics step that follows moves the race on by one step, to the time shown.
void RunRecorder::ShowGhost() {
    if (!ghost) {
        return;
    }
    // At step 4 with 2 steps per sample this is (4 + 1) / 2 = 2.5, halfway between two poses.
    const double sample = static_cast<double>(steps_ + 1) / kStepsPerSample;
    if (sample > ghost->LastSample()) {
        ghost->gameObject().SetActive(false);
        ghost = nullptr;
        return;
    }
    ghost->StepTo(sample);
}

void RunRecorder::Update() {
    if (steps_ < 0) {
        return;
    }
    if (openStep_ < 0 && StartPoint::instance && StartPoint::instance->isRace) {
        openStep_ = steps_;
        // The number of samples so far is also the index of the next one, the first to be taken
        // with the pedals open.
        info_.startSample = encoder_.count();
    }
    // The end counts only after an opening was seen, since the race time is the difference of the
    // two steps.
    if (openStep_ >= 0 && endStep_ < 0 && GameManager && GameManager->Finished) {
        endStep_ = steps_;
        info_.finishSample = encoder_.count();
        info_.sampleCount = encoder_.count();
        // Each sample is coded from earlier ones only, so the bytes up to here decode without the
        // tail that follows.
        finishBytes_ = encoder_.bytes().size();
        const double seconds = static_cast<double>(endStep_ - openStep_) *
                               static_cast<double>(engine::Time::fixedDeltaTime);
        // With a step of 0.02 s, 2076 steps give 41520 ms.
        info_.raceMillis = static_cast<int32_t>(std::lround(seconds * 1000));
    }
}

RunInfo RunRecorder::FinishedInfo() const {
    return info_;
}

std::span<const uint8_t> RunRecorder::FinishedBytes() const {
    // A view of the encoder's own buffer: use or copy it before another sample can make that
    // buffer grow. It is empty until the race end is marked.
    return encoder_.bytes().first(finishBytes_);
}

RecordedRun RunRecorder::Recording() const {
    RecordedRun run{info_, {}};
    // The stored count stops at the race end, but this copy includes the tail, so it takes the
    // encoder's current count.
    run.info.sampleCount = encoder_.count();
    DecodePoses(encoder_.bytes(), encoder_.count(), run.poses);
    return run;
}
