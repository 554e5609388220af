/*
 * Decides which of two components a walk of the scenes would meet first, without doing the walk.
 * It compares the two objects at the same depth and climbs to where their branches part, relying
 * on index_ and rank_ being current. The change count tells lists when their order may be stale.
 */
#include "platform/core/scene_order.h"

#include "platform/core/component.h"
#include "platform/core/scene.h"

namespace engine {
namespace {

// Lists start at 0 as well, so an empty new list counts as sorted until the first change.
uint64_t g_changes = 0;

int Depth(const SceneObject* object) {
    int depth = 0;
    for (; object->parent() != nullptr; object = object->parent()) {
        ++depth;
    }
    return depth;
}

int PlaceOn(const SceneObject& object, const Component& component) {
    for (int i = 0; i < object.ComponentCount(); ++i) {
        if (&object.ComponentAt(i) == &component) {
            return i;
        }
    }
    return object.ComponentCount();
}

} // namespace

uint64_t SceneOrderChanges() {
    return g_changes;
}

void NoteSceneOrderChange() {
    ++g_changes;
}

bool SceneOrderBefore(const Component& a, const Component& b) {
    const SceneObject* x = &a.gameObject();
    const SceneObject* y = &b.gameObject();
    if (x == y) {
        return PlaceOn(*x, a) < PlaceOn(*x, b);
    }
    // For depths 3 and 1, x climbs two parents; if it lands on y, then b's object is an ancestor
    // and comes first.
    int dx = Depth(x), dy = Depth(y);
    // Lift the deeper one to the other's depth: an ancestor comes before its descendants.
    for (; dx > dy; --dx) {
        x = x->parent_;
        if (x == y) {
            return false;
        }
    }
    for (; dy > dx; --dy) {
        y = y->parent_;
        if (y == x) {
            return true;
        }
    }
    // Ends at siblings, or at two roots, whose parents are both null.
    while (x->parent_ != y->parent_) {
        x = x->parent_;
        y = y->parent_;
    }
    // Roots of different scenes are numbered separately, so their indices cannot be compared.
    if (x->parent_ == nullptr && x->scene_ != y->scene_) {
        return x->scene_->rank_ < y->scene_->rank_;
    }
    return x->index_ < y->index_;
}

} // namespace engine
