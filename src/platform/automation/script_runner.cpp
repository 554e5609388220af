/*
 * Keeps a table of verbs and plays a loaded script against it, a little at each frame's end.
 * Define must come before Load, which checks the script against the verbs known by then. Advance
 * runs steps until a wait isn't over, and takes up that same wait on the next frame. An error in
 * the script, a step or a wait is reported with file and line, and Stop then sets the exit code
 * and asks the engine to quit.
 */
#include "platform/automation/script_runner.h"

#include "platform/core/engine.h"

#include <ostream>

namespace engine {

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {}

void ScriptRunner::Define(std::string verb, StepDefinition definition) {
    steps_.insert_or_assign(std::move(verb), std::move(definition));
}

bool ScriptRunner::Load(std::string_view text, std::string fileName) {
    fileName_ = std::move(fileName);
    std::map<std::string, StepValidator, std::less<>> validators;
    for (const auto& [verb, definition] : steps_) {
        validators.emplace(verb, definition.validate);
    }
    ParsedScript parsed = ParseScript(text, validators);
    if (parsed.error) {
        Report(parsed.error->line, parsed.error->message);
        Stop(kFailureExitCode);
        return false;
    }
    script_ = std::move(parsed.steps);
    next_ = 0;
    return true;
}

void ScriptRunner::Advance() {
    while (!finished_) {
        if (waiting_) {
            std::string error;
            const bool done = waiting_(error);
            // Tested before done, so a wait that sets an error fails whatever it returns.
            if (!error.empty()) {
                Report(waitingLine_, error);
                Stop(kFailureExitCode);
                return;
            }
            if (!done) {
                return;
            }
            waiting_ = nullptr;
        }
        if (next_ == script_.size()) {
            Stop(0);
            return;
        }
        const ScriptStep& step = script_[next_++];
        // Load has checked the verb against steps_ and nothing is erased from it, so find can't
        // miss here.
        StepOutcome outcome = steps_.find(step.verb)->second.run(step);
        if (outcome.error) {
            Report(step.line, step.verb + ": " + *outcome.error);
            Stop(kFailureExitCode);
            return;
        }
        // An empty condition lets the next step run in this same frame; a set one is first tested
        // at once, not a frame later.
        waiting_ = std::move(outcome.waitUntil);
        waitingLine_ = step.line;
    }
}

// Flushed every frame, so a reader sees each line when it is printed, even from a run that is
// killed or crashes later.
void ScriptRunner::OnFrameEnd() {
    Advance();
    out_.flush();
}

void ScriptRunner::Stop(int code) {
    finished_ = true;
    exitCode_ = code;
    engine_.quitRequested = true;
    out_.flush();
}

void ScriptRunner::Report(int line, const std::string& message) {
    err_ << fileName_ << ":" << line << ": " << message << std::endl;
}

} // namespace engine
