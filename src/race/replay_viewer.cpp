/*
 * Plays a recording in place of the real car; whether a replay is on is simply whether the drawing
 * reference is set. Watch decodes the run, creates the drawing, hides the car and takes over the
 * camera. Each physics step then moves the sample position on, and Back undoes the changes, both
 * on request and when the run is over.
 */
#include "race/replay_viewer.h"

#include "race/start_point.h"

#include "platform/core/engine.h"
#include "platform/render/particle_system.h"
#include "platform/render/sprite_renderer.h"

#include <memory>

namespace {

void CollectDrawings(engine::SceneObject& o, std::vector<engine::Ref<engine::Component>>& out) {
    for (int i = 0; i < o.ComponentCount(); ++i) {
        engine::Component& c = o.ComponentAt(i);
        const bool draws = dynamic_cast<engine::SpriteRenderer*>(&c) != nullptr ||
                           dynamic_cast<engine::ParticleSystem*>(&c) != nullptr;
        // Drawings already disabled are left out, so that ShowCar does not switch on something
        // that was off before the replay.
        if (draws && c.enabled()) {
            out.emplace_back(&c);
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        CollectDrawings(o.Child(i), out);
    }
}

} // namespace

void ReplayViewer::Awake() {
    if (controls) {
        controls->SetActive(false);
    }
}

void ReplayViewer::Watch() {
    // Starting again during a replay would clear the list of hidden drawings and find no enabled
    // ones to put in it, leaving the car invisible afterwards.
    if (playing() || !recorder) {
        return;
    }
    auto run = std::make_shared<const RecordedRun>(recorder->Recording());
    const auto car = static_cast<size_t>(run->info.car);
    if (car >= looks.size() || run->poses.empty()) {
        return;
    }
    engine::SceneObject& look = engine().Instantiate(looks[car], {}, 0);
    look_ = look.GetComponent<RunPlayback>();
    // Tested before the car, camera and panels are touched, so giving up here only has the new
    // copy to remove.
    if (!look_) {
        engine().Destroy(look);
        return;
    }
    look_->run = run;
    sample_ = run->info.startSample;
    // Placed rather than stepped, so the drawing does not slide in from where it was created.
    look_->PlaceAt(sample_);
    HideCar();
    camera_ = engine().FindObjectOfType<SmoothFollow2D>();
    if (camera_) {
        followed_ = camera_->target;
        camera_->target = look;
    }
    if (winPanel) {
        winPanel->SetActive(false);
    }
    if (controls) {
        controls->SetActive(true);
    }
    SetSpeed(1);
    SetPaused(false);
}

void ReplayViewer::FixedUpdate() {
    if (!playing()) {
        return;
    }
    if (!paused_) {
        // With 2 steps per sample, normal speed adds 0.5 and double speed adds 1; the fractions
        // are interpolated by the playback.
        sample_ += static_cast<double>(speed_) / RunRecorder::kStepsPerSample;
    }
    // Strictly past the end, so the last pose itself can still be shown.
    if (sample_ > look_->LastSample()) {
        Back();
        return;
    }
    look_->StepTo(sample_);
}

void ReplayViewer::Back() {
    if (!playing()) {
        return;
    }
    engine().Destroy(look_->gameObject());
    // Cleared here so that playing() is false at once, whenever the destroyed object really goes.
    look_ = nullptr;
    ShowCar();
    if (camera_) {
        camera_->target = followed_;
    }
    if (controls) {
        controls->SetActive(false);
    }
    if (winPanel) {
        winPanel->SetActive(true);
    }
}

void ReplayViewer::Pause() {
    SetPaused(true);
}

void ReplayViewer::Play() {
    SetPaused(false);
}

void ReplayViewer::NormalSpeed() {
    SetSpeed(1);
}

void ReplayViewer::DoubleSpeed() {
    SetSpeed(2);
}

void ReplayViewer::SetPaused(bool paused) {
    paused_ = paused;
    if (pauseButton) {
        pauseButton->SetActive(!paused);
    }
    if (playButton) {
        playButton->SetActive(paused);
    }
}

void ReplayViewer::SetSpeed(int speed) {
    speed_ = speed;
    if (normalSpeedButton) {
        normalSpeedButton->color = speed == 1 ? chosenSpeed : otherSpeed;
    }
    if (doubleSpeedButton) {
        doubleSpeedButton->color = speed == 2 ? chosenSpeed : otherSpeed;
    }
}

// The car stands past the finish while its run plays from the start.
void ReplayViewer::HideCar() {
    hiddenDrawings_.clear();
    if (StartPoint::instance && StartPoint::instance->playerCar) {
        CollectDrawings(StartPoint::instance->playerCar->gameObject().root(), hiddenDrawings_);
    }
    for (const auto& drawing : hiddenDrawings_) {
        drawing->SetEnabled(false);
    }
}

void ReplayViewer::ShowCar() {
    for (const auto& drawing : hiddenDrawings_) {
        // A drawing may have been destroyed while the replay ran.
        if (drawing) {
            drawing->SetEnabled(true);
        }
    }
    hiddenDrawings_.clear();
}
