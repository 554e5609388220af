#pragma once

// The item browser ("Item_Browser"): one level at a time with its neighbours, then one car at
// a time, each bought or chosen with its own buttons, then the upgrade shop and the race.

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace scenes::home {

void BuildItemBrowser(engine::Engine& engine, engine::Scene& scene);

} // namespace scenes::home
