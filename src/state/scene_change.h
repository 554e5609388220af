#pragma once

// How the game moves on to the next scene outside the loading screens: wait a moment in game
// time (a button's sound and look play out), load the scene in place of this one, then free
// what nothing uses any more. The delays and load kinds of every such change are listed here.

#include "platform/core/ref.h"
#include "platform/sequence/sequence.h"

#include <string>

namespace engine {
class Engine;
class SceneObject;
} // namespace engine

enum class LoadKind { Background, Immediate };

struct SceneChange {
    float delay; // game seconds
    LoadKind kind;
};

namespace scene_changes {
inline constexpr SceneChange kMainPageToTracks{0.3f, LoadKind::Background};
inline constexpr SceneChange kTracksToLevels{0.2f, LoadKind::Immediate};
inline constexpr SceneChange kLevelsToCars{0.3f, LoadKind::Immediate};
inline constexpr SceneChange kButton{0.3f, LoadKind::Background};
// The next level, and the pause menu's retry and exit.
inline constexpr SceneChange kFromRace{0.3f, LoadKind::Background};
} // namespace scene_changes

// `hide`, when set, is deactivated just before the load (the track list's scroll object).
engine::Sequence ChangeScene(engine::Engine& engine, std::string scene, SceneChange change,
                             engine::Ref<engine::SceneObject> hide = {});
