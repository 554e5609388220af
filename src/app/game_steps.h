#pragma once

// The game's own automation steps: `autopilot on|off` drives the race through the pedals;
// `best` and `ghost` (app/run_steps.h) tell of the best runs.

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace app {

void DefineGameSteps(engine::ScriptRunner& runner, engine::Engine& engine);

} // namespace app
