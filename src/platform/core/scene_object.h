#pragma once

// A scene object: a named node of the scene tree with a local transform, a tag, a layer, an
// active flag, children and components. Parents own their children; a scene owns its roots.

#include "platform/core/ref.h"
#include "platform/core/type_key.h"
#include "platform/core/vec.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Component;
class Engine;

inline constexpr std::string_view kUntagged = "Untagged";

// Where an object is in the world: position, rotation (degrees) and scale with its parents'.
struct WorldPose {
    Vec3 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

class SceneObject : public Object {
public:
    SceneObject(Engine& engine, std::string name);
    ~SceneObject() override;

    std::string name;
    std::string tag{kUntagged};
    int layer = 0;

    Vec3 localPosition;
    float localRotation = 0; // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    Engine& engine() const { return *engine_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }

    SceneObject* parent() const { return parent_; }
    SceneObject& root();
    int ChildCount() const { return static_cast<int>(children_.size()); }
    SceneObject& Child(int index) const { return *children_[index]; }
    SceneObject* FindChild(std::string_view childName) const;
    SceneObject& AddChild(std::string childName);
    // Moves this object under `newParent` (none: to the roots of its scene), keeping its
    // world position and rotation.
    void SetParent(SceneObject* newParent);

    // One walk up the parents; the accessors below read from it.
    WorldPose Pose() const;
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // SetPosition (keeping the depth) and SetRotation in one walk up the parents; the world
    // pose the object then has, as Pose() reads it.
    WorldPose Place(Vec2 position, float degrees);
    Vec2 LossyScale() const;
    Vec2 Up() const { return Rotate({0, 1}, Rotation()); }
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    template <class T, class... Args> T& AddComponent(Args&&... args);
    template <class T> T* GetComponent() const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component& ComponentAt(int index) const { return *components_[index]; }

    bool IsDestroyRequested() const { return destroyRequested_; }

private:
    friend class Engine;
    friend class Scene;
    friend bool SceneOrderBefore(const Component& a, const Component& b);

    Component& Attach(std::unique_ptr<Component> component);
    void Remove(const Component& component);
    // Takes this object out of its parent's children or its scene's roots.
    std::unique_ptr<SceneObject> DetachFromOwner();
    // Gives the objects of `list` from `from` on their places again, after one left.
    static void Renumber(std::vector<std::unique_ptr<SceneObject>>& list, size_t from);
    void UpdateHierarchyActive(bool parentActive);
    // This object and everything below it.
    void MoveToScene(class Scene* scene);

    Engine* engine_;
    class Scene* scene_ = nullptr; // the scene this object's root belongs to
    SceneObject* parent_ = nullptr;
    int index_ = 0; // among its parent's children, or its scene's roots
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;

    // What the last types asked for found, none included: callers ask for the same few every
    // frame, and each cast tried along the list costs. Forgotten whenever the list changes.
    struct Found {
        TypeKey type = nullptr;
        void* component = nullptr; // as the type asked for
    };
    static constexpr size_t kFoundKept = 2;
    mutable std::array<Found, kFoundKept> found_{};
    mutable size_t nextFound_ = 0;
};

template <class T, class... Args> T& SceneObject::AddComponent(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T> T* SceneObject::GetComponent() const {
    const TypeKey type = KeyOf<T>();
    for (const Found& f : found_) {
        if (f.type == type) {
            return static_cast<T*>(f.component);
        }
    }
    T* match = nullptr;
    for (const auto& component : components_) {
        if ((match = dynamic_cast<T*>(component.get())) != nullptr) {
            break;
        }
    }
    found_[nextFound_] = {type, const_cast<std::remove_cv_t<T>*>(match)};
    nextFound_ = (nextFound_ + 1) % kFoundKept;
    return match;
}

} // namespace engine
