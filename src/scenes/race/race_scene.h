#pragma once

// The six race scenes, one per track, and the level content they create.

namespace engine {
class Engine;
class Resources;
class Scene;
} // namespace engine

namespace scenes {

struct TrackInfo;

void RegisterRaceContent(engine::Engine& engine);
// The race of `track`: its level is the one "SelectedLevel" holds when the scene opens.
void BuildRace(engine::Scene& scene, const TrackInfo& track, engine::Resources& resources);

} // namespace scenes
