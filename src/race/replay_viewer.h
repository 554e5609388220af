#pragma once

// "Watch replay" on the win panel: plays the run just driven on a drawing of the car, poses
// only, with the camera following it, at 1× or 2× and with a pause, while the car itself is
// hidden; at the end of the run, or on Back, the win panel comes back.

#include "race/run_playback.h"
#include "race/run_recorder.h"
#include "vehicle/smooth_follow_2d.h"

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/resources.h"
#include "platform/render/color.h"
#include "platform/ui/image.h"

#include <vector>

class ReplayViewer : public engine::Component {
public:
    // A drawing of each car of the start point, in its order, that plays a run.
    std::vector<engine::Template> looks;
    engine::Ref<RunRecorder> recorder;
    engine::Ref<engine::SceneObject> winPanel; // hidden while the replay plays
    engine::Ref<engine::SceneObject> controls; // shown while it plays
    engine::Ref<engine::SceneObject> pauseButton;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::Image> normalSpeedButton;
    engine::Ref<engine::Image> doubleSpeedButton;
    engine::Color chosenSpeed{};
    engine::Color otherSpeed{};

    bool playing() const { return static_cast<bool>(look_); }
    double sample() const { return sample_; }

    void Watch();
    void Pause();
    void Play();
    void NormalSpeed();
    void DoubleSpeed();
    void Back();

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SetSpeed(int speed);
    void SetPaused(bool paused);
    void HideCar();
    void ShowCar();

    engine::Ref<RunPlayback> look_;
    engine::Ref<SmoothFollow2D> camera_;
    engine::Ref<engine::SceneObject> followed_;
    std::vector<engine::Ref<engine::Component>> hiddenDrawings_;
    double sample_ = 0;
    int speed_ = 1;
    bool paused_ = false;
};
