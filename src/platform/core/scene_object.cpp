/*
 * Keeps the scene tree consistent while objects and components come, go and move. Only local
 * transforms are stored; world values are worked out by walking up the parents, and setters
 * convert back through the parent's pose. Each node also caches its scene, its place among its
 * siblings and whether it is active with its parents, so changes to the tree must update these.
 * The engine is told to wake objects only once those links are set.
 */
#include "platform/core/scene_object.h"

#include "platform/core/engine.h"
#include "platform/core/scene_order.h"

#include <algorithm>

namespace engine {

SceneObject::SceneObject(Engine& engine, std::string objectName)
    : name(std::move(objectName)), engine_(&engine) {}

// Defined here because destroying the owned components needs the full Component type, which the
// header only declares.
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::root() {
    SceneObject* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return *node;
}

// Looks at direct children only; of several with the same name, the first in sibling order is
// found.
SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) {
            return child.get();
        }
    }
    return nullptr;
}

SceneObject& SceneObject::AddChild(std::string childName) {
    auto child = std::make_unique<SceneObject>(*engine_, std::move(childName));
    child->parent_ = this;
    child->scene_ = scene_;
    child->activeInHierarchy_ = activeInHierarchy_;
    child->index_ = ChildCount();
    SceneObject& added = *child;
    children_.push_back(std::move(child));
    // While a scene is being built nothing is woken here.
    if (!engine_->IsBuilding()) {
        engine_->WakeTree(added);
    }
    return added;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    component->engine_ = engine_;
    component->time_ = &engine_->time();
    Component& added = *component;
    components_.push_back(std::move(component));
    // A remembered "none" may no longer hold now that there is one more component.
    found_ = {};
    if (!engine_->IsBuilding() && activeInHierarchy_) {
        engine_->Awaken(added);
    }
    return added;
}

void SceneObject::Remove(const Component& component) {
    std::erase_if(components_,
                  [&component](const auto& owned) { return owned.get() == &component; });
    // The component was destroyed with its list entry, so a remembered pointer to it would dangle.
    found_ = {};
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    UpdateHierarchyActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

// Stops where the combined state stays the same, since everything below depends only on that. A
// child switched off itself stays inactive when its parent wakes.
void SceneObject::UpdateHierarchyActive(bool parentActive) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) {
        return;
    }
    activeInHierarchy_ = now;
    if (now) {
        engine_->Wake(*this);
    } else {
        engine_->ObjectDeactivated(*this);
    }
    // Goes by index and rereads the size, so children added during the walk cannot invalidate it.
    for (size_t i = 0; i < children_.size(); ++i) {
        children_[i]->UpdateHierarchyActive(activeInHierarchy_);
    }
}

void SceneObject::MoveToScene(class Scene* scene) {
    scene_ = scene;
    for (const std::unique_ptr<SceneObject>& child : children_) {
        child->MoveToScene(scene);
    }
}

std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
    if (parent_ == nullptr) {
        return scene_->Release(*this);
    }
    auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(),
                                 [this](const auto& child) { return child.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    // Only later siblings move up: taking place 1 out of four renumbers the new places 1 and 2.
    Renumber(siblings, static_cast<size_t>(siblings.erase(it) - siblings.begin()));
    return self;
}

void SceneObject::Renumber(std::vector<std::unique_ptr<SceneObject>>& list, size_t from) {
    for (size_t i = from; i < list.size(); ++i) {
        list[i]->index_ = static_cast<int>(i);
    }
}

// The world pose is read before detaching, while the old parent still applies. Local scale is left
// as it is, so the world scale may change. `newParent` must not be this object or one below it, or
// the tree would own itself.
void SceneObject::SetParent(SceneObject* newParent) {
    const Vec3 position = Position();
    const float rotation = Rotation();
    std::unique_ptr<SceneObject> self = DetachFromOwner();
    parent_ = newParent;
    NoteSceneOrderChange();
    if (newParent != nullptr) {
        MoveToScene(newParent->scene_);
        // Read after detaching, so moving to the end under the same parent also gives the right
        // place.
        index_ = newParent->ChildCount();
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->Adopt(std::move(self));
    }
    SetPosition(position);
    SetRotation(rotation);
    // Comes last, so anything woken finds the object at its new place and pose.
    UpdateHierarchyActive(parent_ == nullptr || parent_->activeInHierarchy_);
}

namespace {

// Scales, then turns, then moves. With position (10, 0), rotation 90 and scale (2, 2), local (1,
// 0) becomes (2, 0), then (0, 2), then (10, 2).
Vec2 Transform(const WorldPose& p, Vec2 local) {
    return p.position.xy() + Rotate({local.x * p.scale.x, local.y * p.scale.y}, p.rotation);
}

// Undoes the steps of Transform in reverse order. An axis scaled to 0 has no inverse and gives 0
// instead of a division by zero.
Vec2 Untransform(const WorldPose& p, Vec2 world) {
    const Vec2 v = Rotate(world - p.position.xy(), -p.rotation);
    return {p.scale.x != 0 ? v.x / p.scale.x : 0, p.scale.y != 0 ? v.y / p.scale.y : 0};
}

} // namespace

// Depth simply adds up, untouched by scale or rotation.
WorldPose SceneObject::Pose() const {
    if (parent_ == nullptr) {
        return {localPosition, localRotation, localScale};
    }
    const WorldPose p = parent_->Pose();
    const Vec2 xy = Transform(p, localPosition.xy());
    return {{xy.x, xy.y, p.position.z + localPosition.z},
            p.rotation + localRotation,
            {p.scale.x * localScale.x, p.scale.y * localScale.y}};
}

Vec3 SceneObject::Position() const {
    return Pose().position;
}

void SceneObject::SetPosition(Vec3 position) {
    if (parent_ == nullptr) {
        localPosition = position;
        return;
    }
    const WorldPose p = parent_->Pose();
    const Vec2 xy = Untransform(p, position.xy());
    localPosition = {xy.x, xy.y, position.z - p.position.z};
}

float SceneObject::Rotation() const {
    return parent_ == nullptr ? localRotation : parent_->Rotation() + localRotation;
}

// Angles are not wrapped: 10 under a parent at 350 is stored as -340, which adds up to 10 again.
void SceneObject::SetRotation(float degrees) {
    localRotation = parent_ == nullptr ? degrees : degrees - parent_->Rotation();
}

WorldPose SceneObject::Place(Vec2 position, float degrees) {
    if (parent_ == nullptr) {
        localPosition = {position.x, position.y, localPosition.z};
        localRotation = degrees;
        return {localPosition, localRotation, localScale};
    }
    const WorldPose p = parent_->Pose();
    const float z = p.position.z + localPosition.z;
    const Vec2 local = Untransform(p, position);
    localPosition = {local.x, local.y, z - p.position.z};
    localRotation = degrees - p.rotation;
    // Worked out again from the stored local values, so the result agrees with Pose() even where
    // rounding or a parent scale of 0 keeps the object from the requested position.
    const Vec2 xy = Transform(p, localPosition.xy());
    return {{xy.x, xy.y, p.position.z + localPosition.z},
            p.rotation + localRotation,
            {p.scale.x * localScale.x, p.scale.y * localScale.y}};
}

// Multiplies axis by axis and ignores rotation: a child turned by 90 with scale (1, 1) under a
// parent scaled (2, 1) still reads (2, 1).
Vec2 SceneObject::LossyScale() const {
    if (parent_ == nullptr) {
        return localScale;
    }
    const Vec2 p = parent_->LossyScale();
    return {p.x * localScale.x, p.y * localScale.y};
}

Vec2 SceneObject::TransformPoint(Vec2 local) const {
    return Transform(Pose(), local);
}

Vec2 SceneObject::InverseTransformPoint(Vec2 world) const {
    return Untransform(Pose(), world);
}

} // namespace engine
