#pragma once

// The game's own automation steps: `autopilot on|off` drives the race through the pedals;
// and of the race against the best run (run_steps.cpp):
//   best TRACK LEVEL [CAR]   -> best TRACK LEVEL [CAR] = SECONDS | none: the best time of a
//                               level (1 to 8, as the level screens number them) over every
//                               car, or of the car ("SelectedCar" numbering)
//   ghost                    -> ghost = yes | no: whether a ghost drives in the active scene

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace app {

void DefineGameSteps(engine::ScriptRunner& runner, engine::Engine& engine);
void DefineRunSteps(engine::ScriptRunner& runner, engine::Engine& engine);

} // namespace app
