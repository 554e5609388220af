#pragma once

// The headless harness: an engine on the simulated clock, and a recorder of hook calls.

#include "platform/core/engine.h"
#include "platform/time/clock.h"

#include <cmath>
#include <string>
#include <vector>

namespace testing_support {

struct HeadlessEngine {
    engine::Engine engine;
    engine::SimulatedClock clock;

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Frame(clock.Tick());
        }
    }
    // Runs frames until `seconds` of real time have passed.
    void RunRealSeconds(double seconds) {
        Frames(static_cast<int>(std::ceil(seconds / engine::SimulatedClock::kFrame - 1e-9)));
    }
};

// Writes "<name>.<Hook>" to a shared log for every hook the engine calls.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}

    bool recordFrameHooks = true;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { NoteFrame("FixedUpdate"); }
    void Update() override { NoteFrame("Update"); }
    void LateUpdate() override { NoteFrame("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { log_.push_back(name_ + "." + hook); }
    void NoteFrame(const char* hook) {
        if (recordFrameHooks) {
            Note(hook);
        }
    }

    std::vector<std::string>& log_;
    std::string name_;
};

} // namespace testing_support
