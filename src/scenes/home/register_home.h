#pragma once

// The scenes of the home screen's menus: "Home_Screen", "Item_Browser", the main page's
// "Settings", and the races they start, "Level0" to "Level7".

namespace engine {
class Engine;
}

namespace scenes::home {

void RegisterHomeScenes(engine::Engine& engine);

} // namespace scenes::home
