#pragma once

// Trigger and collision callbacks. A component that wants them also derives from
// ContactHandler2D; the world calls it after the physics step, for contacts of colliders on
// its own object or, for a body, on any collider attached to it. Handlers may destroy or
// deactivate objects and disable colliders: every callback is checked against what is still
// alive and enabled at the moment it is made.

#include "platform/core/vec.h"

namespace engine {

class Collider2D;
class SceneObject;

struct Collision2D {
    Collider2D* collider = nullptr;      // the other object's collider
    Collider2D* otherCollider = nullptr; // this object's own collider
    // The other body's velocity minus this one's at the contact point, just before impact.
    Vec2 relativeVelocity;
    Vec2 point;
    Vec2 normal; // from this collider toward the other
    SceneObject& gameObject() const;
};

class ContactHandler2D {
public:
    virtual ~ContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(const Collision2D&) {}
};

} // namespace engine
