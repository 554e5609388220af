#pragma once

// Box2D's listeners: contacts are only written down during the step (Box2D forbids changing
// the world inside its callbacks) and delivered by the world afterwards; bodies and joints
// that Box2D destroys along with a body are cut from their components.

#include "platform/core/ref.h"
#include "platform/core/vec.h"

#include <box2d/box2d.h>

#include <vector>

namespace engine {

class Collider2D;

struct ContactEvent {
    enum class Kind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerEnter;
    Ref<Collider2D> a;
    Ref<Collider2D> b;
    Vec2 point;
    Vec2 normal;          // from a toward b
    Vec2 velocityBMinusA; // at the point
};

class ContactRecorder : public b2ContactListener, public b2DestructionListener {
public:
    static constexpr size_t kReservedEvents = 256;

    ContactRecorder() { events.reserve(kReservedEvents); }

    std::vector<ContactEvent> events;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;
};

Collider2D* ColliderOf(b2Fixture& fixture);

} // namespace engine
