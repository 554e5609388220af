#pragma once

// The game's own automation steps: `autopilot on|off` drives the race through the pedals.

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace app {

void DefineGameSteps(engine::ScriptRunner& runner, engine::Engine& engine);

} // namespace app
