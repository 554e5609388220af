#pragma once

// A scene: a named set of root objects, built by the scene's builder and destroyed with it.

#include "platform/core/scene_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Where the engine's walk reaches a scene: the active one, then the survivors of scene loads;
// the spares and scenes still being built are never walked.
inline constexpr int kActiveScene = 0;
inline constexpr int kPersistentScene = 1;
inline constexpr int kUnloadedScene = 2;

class Scene {
public:
    Scene(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    SceneObject& CreateObject(std::string objectName);
    SceneObject& Instantiate(const struct Template& t, Vec3 position, float rotation = 0);
    int RootCount() const { return static_cast<int>(roots_.size()); }
    SceneObject& Root(int index) const { return *roots_[index]; }

private:
    friend class Engine;
    friend class SceneObject;
    friend bool SceneOrderBefore(const Component& a, const Component& b);

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    Engine& engine_;
    std::string name_;
    int rank_ = kUnloadedScene; // where a walk of the scenes reaches it
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

} // namespace engine
