#pragma once

// A race of track 1 as the game runs it, headless, with the autopilot to drive it to the win
// panel, and a probe that notes a pose after every physics step by the race's step count.

#include "race_fixture.h"

#include "race/game_manager.h"
#include "race/ghost_race.h"
#include "race/run_codec.h"
#include "race/run_file.h"
#include "race/run_recorder.h"
#include "state/game_version.h"
#include "state/keys.h"

#include "platform/core/system.h"
#include "platform/render/draw_pose.h"

#include <array>
#include <functional>
#include <map>
#include <optional>

namespace testing_support {

// Where a car is drawn: its body, rear wheel and front wheel.
using CarPose = std::array<engine::DrawPose, 3>;

// After the world's step, so the pose noted is the step's own; keyed by the step that the
// race's clock says was just taken (its count then plus one).
class StepProbe : public engine::System {
public:
    std::function<std::optional<CarPose>()> read;
    std::map<int64_t, CarPose> poses;

    void OnPhysicsStep(float) override {
        const RunRecorder* recorder = RunRecorder::instance.get();
        if (recorder == nullptr || recorder->steps() < 0 || !read) {
            return;
        }
        if (const std::optional<CarPose> pose = read()) {
            poses[recorder->steps() + 1] = *pose;
        }
    }
};

// The drawn pose of `body` and of the wheels, found by name under `root`.
inline std::optional<CarPose> DrawnCar(const engine::SceneObject& body,
                                       const engine::SceneObject& root) {
    const engine::SceneObject* rear = root.FindChild("BackWheel");
    const engine::SceneObject* front = root.FindChild("FrontWheel");
    if (rear == nullptr || front == nullptr) {
        return std::nullopt;
    }
    return CarPose{engine::PoseForDrawing(body, 1), engine::PoseForDrawing(*rear, 1),
                   engine::PoseForDrawing(*front, 1)};
}

class GhostFixture : public RaceFixture {
protected:
    static constexpr int kRaceFrames = 60 * 150;

    GhostFixture() {
        Store().SetInt(keys::currentTrack, 1);
        h.engine.AddSystem(autopilot);
        h.engine.AddSystem(probe);
    }
    ~GhostFixture() override {
        h.engine.RemoveSystem(probe);
        h.engine.RemoveSystem(autopilot);
    }

    // Opens level `level` (0-based) of track 1 with the car `car`.
    void OpenLevel(int level, int car = 0) {
        Store().SetInt(keys::SelectedLevel, level);
        Store().SetInt(keys::SelectedCar, car);
        StartPoint::isReadCarData = false;
        Open("Track1");
    }
    GameManager& Manager() {
        return *h.engine.FindWithTag(GameManager::kTag)->GetComponent<GameManager>();
    }
    // The autopilot drives until the win panel opens; false when it does not.
    bool DriveToWinPanel() {
        autopilot.SetOn(true);
        const bool won =
            RunUntil([&] { return Manager().youWinMenu && Manager().youWinMenu->activeSelf(); },
                     kRaceFrames);
        autopilot.SetOn(false);
        return won;
    }
    // A whole race of the level, won by the autopilot; its time in milliseconds.
    int32_t RaceLevel(int level, int car = 0) {
        OpenLevel(level, car);
        EXPECT_TRUE(DriveToWinPanel()) << "level " << level + 1 << " was not won";
        return GhostRace::instance ? GhostRace::instance->raceMillis() : 0;
    }
    engine::SceneObject* Ghost() { return Find("Ghost"); }

    // Stores a best run of track 1 for the level and car: a car rolling along the flat start
    // at 5 m/s for `samples` samples, timed `millis`.
    void StoreRun(int level, int car, int32_t millis, int samples = 100) {
        RunEncoder poses;
        for (int i = 0; i < samples; ++i) {
            const float x = 0.2f * static_cast<float>(i);
            poses.Add({x, 1.5f, 0, -x * 140, -x * 140});
        }
        RunInfo info;
        info.gameVersion = game_version::kVersion;
        info.track = 1;
        info.level = level;
        info.car = car;
        info.raceMillis = millis;
        info.sampleCount = info.finishSample = poses.count();
        Store().SetBlob(keys::BestRun(1, level, car), PackRun(info, poses.bytes()));
    }

    Autopilot autopilot{h.engine, ui};
    StepProbe probe;
};

} // namespace testing_support
