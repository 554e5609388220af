/*
 * Defines the `autopilot` script step and then adds the steps from DefineRunSteps to the same
 * runner.
 */
#include "app/game_steps.h"

#include "race/autopilot.h"

#include "platform/automation/script_runner.h"
#include "platform/core/engine.h"
#include "platform/ui/ui_system.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

// Returns the complaint, or nullopt for exactly one word that is "on" or "off". The step's action
// relies on this when it reads words[0] unchecked.
std::optional<std::string> OnOrOff(const std::vector<std::string>& words) {
    if (words.size() != 1 || (words[0] != "on" && words[0] != "off")) {
        return std::string("expects: autopilot on|off");
    }
    return std::nullopt;
}

} // namespace

// The autopilot joins the engine's systems at its first use and stays for the run.
void DefineGameSteps(engine::ScriptRunner& runner, engine::Engine& engine) {
    // The action shares ownership of this slot, so the autopilot outlives this function, and a
    // copy of the action would find the same autopilot instead of making a second.
    auto autopilot = std::make_shared<std::unique_ptr<Autopilot>>();
    runner.Define("autopilot", {OnOrOff, [&engine, autopilot](const engine::ScriptStep& step) {
                                    engine::UiSystem* ui =
                                        engine.services().Find<engine::UiSystem>();
                                    if (ui == nullptr) {
                                        return engine::StepOutcome::Fail("autopilot needs the UI");
                                    }
                                    if (!*autopilot) {
                                        *autopilot = std::make_unique<Autopilot>(engine, *ui);
                                        // Reached once only; later steps just switch the existing
                                        // one.
                                        engine.AddSystem(**autopilot);
                                    }
                                    (*autopilot)->SetOn(step.words[0] == "on");
                                    return engine::StepOutcome::Done();
                                }});
    DefineRunSteps(runner, engine);
}

} // namespace app
