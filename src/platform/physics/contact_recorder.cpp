/*
 * Turns Box2D contact callbacks into events, kept in the order they are reported, and unlinks
 * components when Box2D destroys their joints or fixtures. If either fixture is a sensor, the
 * contact gives an enter and an exit event; a solid contact gives only an enter.
 */
#include "platform/physics/contact_recorder.h"

#include "platform/physics/collider2d.h"
#include "platform/physics/wheel_joint2d.h"

namespace engine {
namespace {

Vec2 ToVec(const b2Vec2& v) {
    return {v.x, v.y};
}

} // namespace

Collider2D* ColliderOf(b2Fixture& fixture) {
    // Collider2D::Attach stores the collider in the fixture's user data.
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void ContactRecorder::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent event;
    event.a = ColliderOf(*fa);
    event.b = ColliderOf(*fb);
    if (fa->IsSensor() || fb->IsSensor()) {
        event.kind = ContactEvent::Kind::TriggerEnter;
    } else {
        event.kind = ContactEvent::Kind::CollisionEnter;
        // Read now because contact data is not kept after the callback, and the solver has yet to
        // change the velocities. Sensor contacts have no manifold to read.
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        const b2Vec2 point = manifold.points[0];
        event.point = ToVec(point);
        event.normal = ToVec(manifold.normal);
        // With A at rest and B falling at 5, this is (0, -5).
        event.velocityBMinusA = ToVec(fb->GetBody()->GetLinearVelocityFromWorldPoint(point) -
                                      fa->GetBody()->GetLinearVelocityFromWorldPoint(point));
    }
    events.push_back(std::move(event));
}

void ContactRecorder::EndContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    if (!fa->IsSensor() && !fb->IsSensor()) {
        return;
    }
    ContactEvent event;
    event.kind = ContactEvent::Kind::TriggerExit;
    event.a = ColliderOf(*fa);
    event.b = ColliderOf(*fb);
    events.push_back(std::move(event));
}

// Box2D calls this only for joints destroyed with a body. The cast is unchecked, so nonzero joint
// user data must point to a WheelJoint2D.
void ContactRecorder::SayGoodbye(b2Joint* joint) {
    if (auto* owner = reinterpret_cast<WheelJoint2D*>(joint->GetUserData().pointer)) {
        owner->Forget();
    }
}

void ContactRecorder::SayGoodbye(b2Fixture* fixture) {
    if (Collider2D* owner = ColliderOf(*fixture)) {
        owner->ForgetFixture(fixture);
    }
}

} // namespace engine
