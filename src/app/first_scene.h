#pragma once

// The scene a run starts on, built before the run's first frame so that the first frame
// already shows it.

#include <string>

namespace engine {
class Engine;
}

namespace app {

// Builds and activates the named scene at once. A run with ads that starts at the menus gets
// the ad objects in that scene; a race opened on its own has none, as it would before any
// privacy policy was accepted. False when there is no scene of that name.
bool OpenFirstScene(engine::Engine& engine, const std::string& name, bool withAds);

} // namespace app
