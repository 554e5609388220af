#pragma once

// Colliders: the shapes of a body. A collider belongs to the body on its own object or on the
// nearest ancestor; with none it gets a static body of its own that follows its object. Shapes
// are given in the object's local units; its scale applies. A trigger reports contacts but
// does not push back. The layer of the collider's object decides what it meets (layers.h).
// Shapes are read when the collider is enabled: build colliders in a template, or disable and
// enable one to change its shape.

#include "platform/core/component.h"
#include "platform/core/pose_watch.h"
#include "platform/core/vec.h"

#include <cstdint>
#include <vector>

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class Collider2D : public Component {
public:
    bool isTrigger = false;
    float friction = 0.4f;
    float bounciness = 0;
    Vec2 offset;
    // Layers this collider never meets, whatever the collision matrix lets its layer meet.
    uint32_t excludeLayers = 0;

    // The body this collider belongs to, when it is on one.
    Rigidbody2D* attachedRigidbody() const;

    // Where the collider's object sits on the body its shapes are added to.
    struct Frame {
        const SceneObject& object;
        Vec2 bodyPosition;
        float bodyRotation;
        Vec2 ToBody(Vec2 local) const;
        float Scale() const;
    };

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void CreateShapes(b2Body& body, const b2FixtureDef& def, const Frame& frame) = 0;

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactRecorder;

    Rigidbody2D* FindBody() const;
    void Attach(PhysicsWorld& world);
    void Detach();
    // The layer and the pose its object has now, in one visit of the object. `version`: the
    // collision matrix's, read once for the step.
    void BeforeStep(uint32_t version);
    void RefreshFilter(uint32_t version);
    void FollowObject();
    void ForgetFixture(b2Fixture* fixture);

    PhysicsWorld* world_ = nullptr;
    Rigidbody2D* body_ = nullptr; // the body attached to, none for an own static body
    b2Body* ownBody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    int index_ = -1; // in the world's collider list
    int filterLayer_ = -1;
    uint32_t filterExcluded_ = 0;
    uint32_t filterVersion_ = 0;
    Vec2 ownPosition_;
    float ownRotation_ = 0;
    PoseWatch watch_; // the object as its own body last saw it
};

} // namespace engine
