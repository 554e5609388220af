#pragma once

// Records the player's car through a race: its pose 25 times a second of game time, from the
// first physics step to the opening of the win panel, and the race's time from the pedals
// opening to the race end. It keeps the race's clock in physics steps, and shows a ghost run
// at the same time of its own race each step.

#include "race/bubble_load.h"
#include "race/run_codec.h"
#include "race/run_file.h"
#include "race/run_playback.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/time/time.h"

#include <cmath>
#include <cstdint>
#include <span>

class GameManager;

class RunRecorder : public engine::Component {
public:
    static constexpr int kStepsPerSample =
        static_cast<int>(1 / (kRunSamplesPerSecond * engine::Time::fixedDeltaTime) + 0.5f);
    static constexpr size_t kReservedSamples = size_t{kRunSamplesPerSecond} * 60 * 10;
    static constexpr float kTailSeconds = BubbleLoad::kWinPanelDelay;

    static inline engine::Ref<RunRecorder> instance;

    engine::Ref<::GameManager> GameManager;
    int32_t track = 0;
    // Shown at this race's time each step until its run is over, then hidden.
    engine::Ref<RunPlayback> ghost;

    // Physics steps since the first sample; -1 before it.
    int64_t steps() const { return steps_; }
    bool raceEnded() const { return endStep_ >= 0; }
    // Once the race has ended: what was raced and its time, and the poses up to the race end.
    RunInfo FinishedInfo() const;
    std::span<const uint8_t> FinishedBytes() const;
    // Everything recorded so far, on to the win panel.
    RecordedRun Recording() const;

protected:
    void Awake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    bool FindCar();
    void Sample();
    void ShowGhost();

    RunEncoder encoder_;
    RunInfo info_;
    engine::Ref<engine::Rigidbody2D> body_;
    engine::Ref<engine::Rigidbody2D> rearWheel_;
    engine::Ref<engine::Rigidbody2D> frontWheel_;
    int64_t steps_ = -1; // since the first sample
    int64_t openStep_ = -1;
    int64_t endStep_ = -1;
    size_t finishBytes_ = 0;
};
