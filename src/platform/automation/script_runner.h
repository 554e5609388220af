#pragma once

// Runs an automation script inside the engine's frame loop: steps run one after another at
// the end of a frame until one has to wait (for a scene, for game or real time, for frames).
// When the last step is done the engine is asked to quit; a failing step stops the run with
// exit status 2.

#include "platform/automation/script.h"
#include "platform/core/system.h"

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// Checked at the end of every frame: true when the wait is over. Setting `error` fails the
// step instead.
using WaitCondition = std::function<bool(std::string& error)>;

struct StepOutcome {
    WaitCondition waitUntil; // none: the step is done
    std::optional<std::string> error;

    static StepOutcome Done() { return {}; }
    static StepOutcome WaitUntil(WaitCondition condition) { return {std::move(condition), {}}; }
    static StepOutcome Fail(std::string message) { return {{}, std::move(message)}; }
};

struct StepDefinition {
    StepValidator validate;
    std::function<StepOutcome(const ScriptStep&)> run;
};

class ScriptRunner : public System {
public:
    static constexpr int kFailureExitCode = 2;

    ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err);

    void Define(std::string verb, StepDefinition definition);
    // Parses the whole script; false (with the message written) when a line is malformed.
    bool Load(std::string_view text, std::string fileName);

    // Runs steps until one waits; called at the end of every frame.
    void Advance();
    void OnFrameEnd() override;

    bool finished() const { return finished_; }
    int exitCode() const { return exitCode_; }
    std::ostream& out() { return out_; }

private:
    void Stop(int code);
    void Report(int line, const std::string& message);

    Engine& engine_;
    std::ostream& out_;
    std::ostream& err_;
    std::string fileName_;
    std::map<std::string, StepDefinition, std::less<>> steps_;
    std::vector<ScriptStep> script_;
    size_t next_ = 0;
    WaitCondition waiting_;
    int waitingLine_ = 0;
    bool finished_ = false;
    int exitCode_ = 0;
};

} // namespace engine
