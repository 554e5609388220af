#pragma once

// Quitting the app: the main loop ends once the current frame is over, then everything closes
// in order (the settings store last, with every write already on disk).

namespace engine {

class Engine;

void Quit(Engine& engine);

} // namespace engine
