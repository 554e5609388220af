#pragma once

// The automation steps of the race against the best run:
//   best TRACK LEVEL [CAR]   -> best TRACK LEVEL = SECONDS | none: the best time of a level
//                               (1 to 8, as the level screens number them) over every car, or
//                               of the car ("SelectedCar" numbering)
//   ghost                    -> ghost = yes | no: whether a ghost drives in the active scene

namespace engine {
class Engine;
class ScriptRunner;
} // namespace engine

namespace app {

void DefineRunSteps(engine::ScriptRunner& runner, engine::Engine& engine);

} // namespace app
