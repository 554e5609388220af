#pragma once

// A scene: a named set of root objects, built by the scene's builder and destroyed with it.

#include "platform/core/scene_object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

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

    SceneObject& Adopt(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> Release(SceneObject& object);

    Engine& engine_;
    std::string name_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
};

using SceneBuilder = std::function<void(Scene&)>;

} // namespace engine
