/*
 * Defines the `best` and `ghost` script steps, which report on the race without changing it. Each
 * pairs a validator, which returns a complaint or nullopt, with an action that prints one line to
 * the runner's output. The actions index and parse the words unchecked, so they depend on the
 * validator having accepted them.
 */
#include "app/game_steps.h"

#include "race/active_level.h"
#include "race/best_runs.h"
#include "scenes/cars/car_table.h"
#include "scenes/cars/run_look.h"
#include "state/keys.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

using Words = std::vector<std::string>;

// Both ends are included, and a word that is not an integer counts as out of range.
bool InRange(const std::string& word, int least, int most) {
    const std::optional<int> n = engine::ParseInteger(word);
    return n && *n >= least && *n <= most;
}

std::optional<std::string> ValidateBest(const Words& w) {
    const int cars = static_cast<int>(scenes::CarTable().size());
    // The size is tested first, so w[0] and w[1] exist when they are read, and w[2] is read only
    // when there are three words.
    if ((w.size() != 2 && w.size() != 3) || !InRange(w[0], 1, keys::TrackCount) ||
        !InRange(w[1], 1, Active_Level::kLevelCount) ||
        (w.size() == 3 && !InRange(w[2], 0, cars - 1))) {
        return "expects: best TRACK LEVEL [CAR] (track 1-" + std::to_string(keys::TrackCount) +
               ", level 1-" + std::to_string(Active_Level::kLevelCount) + ", car 0-" +
               std::to_string(cars - 1) + ")";
    }
    return std::nullopt;
}

std::optional<std::string> ValidateGhost(const Words& w) {
    if (!w.empty()) {
        return std::string("expects: ghost");
    }
    return std::nullopt;
}

// Gives nullopt when there is no best time to report. Two words ask for the best over the whole
// car table, three for that one car.
std::optional<int32_t> BestMillis(engine::Settings& settings, const Words& w) {
    const int track = *engine::ParseInteger(w[0]);
    // Scripts count levels from 1 and the lookup from 0, so level 3 becomes 2; track and car go
    // through as typed.
    const int level = *engine::ParseInteger(w[1]) - 1;
    BestRuns runs(settings);
    if (w.size() == 3) {
        const std::optional<RunInfo> info = runs.Info(track, level, *engine::ParseInteger(w[2]));
        return info ? std::optional<int32_t>(info->raceMillis) : std::nullopt;
    }
    return runs.LevelBestMillis(track, level, static_cast<int32_t>(scenes::CarTable().size()));
}

} // namespace

void DefineRunSteps(engine::ScriptRunner& runner, engine::Engine& engine) {
    // The action keeps references to the runner and the engine, so both must still exist when the
    // step runs. The settings are looked up at each run, not here.
    runner.Define("best",
                  {ValidateBest, [&runner, &engine](const engine::ScriptStep& step) {
                       auto* settings = engine.services().Find<engine::Settings>();
                       if (settings == nullptr) {
                           return engine::StepOutcome::Fail("best needs the settings store");
                       }
                       const std::optional<int32_t> millis = BestMillis(*settings, step.words);
                       runner.out() << "best " << step.words[0] << " " << step.words[1];
                       if (step.words.size() == 3) {
                           runner.out() << " " << step.words[2];
                       }
                       // Dividing by 1000.0 keeps the fraction: 83450 becomes 83.45, where integer
                       // division would give 83. "none" depends on the value being absent, not on
                       // its being zero.
                       runner.out()
                           << " = " << (millis ? engine::FormatNumber(*millis / 1000.0) : "none")
                           << "\n";
                       return engine::StepOutcome::Done();
                   }});
    runner.Define("ghost", {ValidateGhost, [&runner, &engine](const engine::ScriptStep&) {
                                // Finding an object under the ghost's name is the whole test.
                                const bool shown = engine.Find(scenes::kGhostLook.name) != nullptr;
                                runner.out() << "ghost = " << (shown ? "yes" : "no") << "\n";
                                return engine::StepOutcome::Done();
                            }});
}

} // namespace app
