/*
 * Holds a scene's root objects and keeps each root's index_ equal to its place in roots_. Adopt
 * takes ownership of a root and Release hands it back.
 */
#include "platform/core/scene.h"

#include "platform/core/engine.h"

namespace engine {

SceneObject& Scene::CreateObject(std::string objectName) {
    SceneObject& created = Adopt(std::make_unique<SceneObject>(engine_, std::move(objectName)));
    // While a scene is being built, its objects are not woken here one by one.
    if (!engine_.IsBuilding()) {
        engine_.WakeTree(created);
    }
    return created;
}

SceneObject& Scene::Instantiate(const Template& t, Vec3 position, float rotation) {
    return engine_.InstantiateIn(*this, t, position, rotation);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    object->index_ = RootCount();
    roots_.push_back(std::move(object));
    return *roots_.back();
}

std::unique_ptr<SceneObject> Scene::Release(SceneObject& object) {
    // An index_ may also be a place among a parent's children, so the slot must hold this very
    // object.
    if (object.index_ >= RootCount() || roots_[object.index_].get() != &object) {
        return nullptr;
    }
    const auto it = roots_.begin() + object.index_;
    std::unique_ptr<SceneObject> released = std::move(*it);
    // erase returns the place of the next root, the first whose index_ is now one too high.
    SceneObject::Renumber(roots_, static_cast<size_t>(roots_.erase(it) - roots_.begin()));
    return released;
}

} // namespace engine
