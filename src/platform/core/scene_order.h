#pragma once

// The order in which a walk of the scenes meets components: the active scene, then the
// survivors of scene loads; in each tree parents before children, siblings in order; on one
// object, its components in order. Lists that must keep this order (what a frame draws) keep
// it as components come and go, without walking the scenes: an object that joins its
// siblings at the end, or leaves them, changes no one else's order. Anything else that moves
// an object among the others (a new parent, another scene) is counted, and such lists sort
// again when the count changes.

#include <cstdint>

namespace engine {

class Component;

bool SceneOrderBefore(const Component& a, const Component& b);
uint64_t SceneOrderChanges();
void NoteSceneOrderChange();

} // namespace engine
