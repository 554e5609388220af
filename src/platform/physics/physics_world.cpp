/*
 * Runs the fixed physics step and holds the lists of bodies, colliders and waiting joints that
 * components join when enabled. A step pushes teleports and filter changes into Box2D, advances
 * it, copies poses back to the objects and only then calls contact handlers, which may therefore
 * change the world freely. Contact events pass through two buffers that trade places, one being
 * filled while the other is delivered. Components hold raw pointers into Box2D, so removal and
 * teardown here clear those pointers before the Box2D objects go.
 */
#include "platform/physics/physics_world.h"

#include "platform/core/engine.h"
#include "platform/physics/collider2d.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/contacts.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/wheel_joint2d.h"

#include <box2d/box2d.h>

#include <algorithm>

namespace engine {
namespace {

// Rounds of delivery per step: callbacks that end contacts (a collider disabled by a handler)
// are heard in the same step; anything still left waits for the next one.
constexpr int kDispatchRounds = 4;
constexpr size_t kReservedBodies = 64;

// Box2D's own ray cast works out the hit on every fixture along the ray before it asks whether
// the fixture counts; this asks first, and finds the same hit.
struct ClosestSolidHit {
    ClosestSolidHit(const b2BroadPhase& broadPhase, uint32_t mask)
        : broadPhase(broadPhase), mask(mask) {}
    const b2BroadPhase& broadPhase;
    uint32_t mask;
    RaycastHit2D hit;
    float fraction = 1;

    // The range test comes before the shift, so an object with an invalid layer is simply not hit.
    bool Counts(b2Fixture& fixture) const {
        const Collider2D* collider = ColliderOf(fixture);
        if (fixture.IsSensor() || collider == nullptr) {
            return false;
        }
        const int layer = collider->gameObject().layer;
        return Physics2D::IsValidLayer(layer) && (mask & (1u << layer)) != 0;
    }

    // The return value steers Box2D's tree: -1 skips the fixture, the unchanged maxFraction
    // carries on after a miss, and a hit's fraction cuts the ray there. Later hits must lie within
    // the shortened ray, so overwriting the stored hit leaves the closest one. After a hit at 0.6,
    // one at 0.8 is no longer reported, while one at 0.3 replaces it.
    float RayCastCallback(const b2RayCastInput& input, int32 proxyId) {
        const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
        b2Fixture* fixture = proxy->fixture;
        if (!Counts(*fixture)) {
            return -1;
        }
        b2RayCastOutput output;
        if (!fixture->RayCast(&output, input, proxy->childIndex)) {
            return input.maxFraction;
        }
        const float f = output.fraction;
        const b2Vec2 point = (1.0f - f) * input.p1 + f * input.p2;
        hit.collider = ColliderOf(*fixture);
        hit.point = {point.x, point.y};
        hit.normal = {output.normal.x, output.normal.y};
        fraction = f;
        return f;
    }
};

} // namespace

// Removes in constant time by moving the last item into the gap, so list order is not kept.
// Removing A from A, B, C leaves C, B, with C's index now 0. An item not in the list has index -1
// and is left alone.
template <class T> void PhysicsWorld::SwapRemove(std::vector<T*>& list, T& item, int T::*place) {
    const int index = item.*place;
    if (index < 0) {
        return;
    }
    list[index] = list.back();
    list[index]->*place = index;
    list.pop_back();
    // Last, because when the item is itself the final one, the line that renumbers the moved item
    // has just written to it.
    item.*place = -1;
}

template <class T> void PhysicsWorld::Append(std::vector<T*>& list, T& item, int T::*place) {
    item.*place = static_cast<int>(list.size());
    list.push_back(&item);
}

PhysicsWorld::PhysicsWorld(Engine& engine)
    : engine_(engine), world_(std::make_unique<b2World>(b2Vec2(0, kDefaultGravity))),
      recorder_(std::make_unique<ContactRecorder>()) {
    world_->SetContactListener(recorder_.get());
    world_->SetDestructionListener(recorder_.get());
    bodies_.reserve(kReservedBodies);
    moving_.reserve(kReservedBodies);
    colliders_.reserve(kReservedBodies);
    // Same capacity as the recorder's buffer, since the two are swapped during delivery.
    dispatching_.reserve(ContactRecorder::kReservedEvents);
    engine_.AddSystem(*this);
    engine_.services().Provide(this);
}

// Components outlive the world when the engine is torn down after it: cut them loose first.
PhysicsWorld::~PhysicsWorld() {
    engine_.RemoveSystem(*this);
    // Another world may have taken the service since; only this one's own registration is
    // withdrawn.
    if (engine_.services().Find<PhysicsWorld>() == this) {
        engine_.services().Provide<PhysicsWorld>(nullptr);
    }
    // The recorder is declared after the Box2D world and so is destroyed before it; this leaves
    // the Box2D world no pointer to a dead listener.
    world_->SetContactListener(nullptr);
    world_->SetDestructionListener(nullptr);
    for (Rigidbody2D* body : bodies_) {
        body->world_ = nullptr;
        body->body_ = nullptr;
        body->index_ = -1;
        body->movingIndex_ = -1;
    }
    // Nothing is destroyed piece by piece, as bodies and fixtures are freed with the Box2D world.
    // With `world_` null, a later OnDisable of the component makes no call into it.
    for (Collider2D* collider : colliders_) {
        collider->world_ = nullptr;
        collider->body_ = nullptr;
        collider->ownBody_ = nullptr;
        collider->fixtures_.clear();
        collider->index_ = -1;
    }
    for (WheelJoint2D* joint : pendingJoints_) {
        joint->world_ = nullptr;
    }
    // Joints already created have left the pending list, so their owners are reached through
    // Box2D's joint list and the user data.
    for (b2Joint* j = world_->GetJointList(); j != nullptr; j = j->GetNext()) {
        if (auto* owner = reinterpret_cast<WheelJoint2D*>(j->GetUserData().pointer)) {
            owner->joint_ = nullptr;
            owner->world_ = nullptr;
        }
    }
}

PhysicsWorld* PhysicsWorld::Of(Engine& engine) {
    return engine.services().Find<PhysicsWorld>();
}

Vec2 PhysicsWorld::gravity() const {
    const b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity({gravity.x, gravity.y});
}

// `direction` need not be a unit vector. For direction (0, 2) and distance 10, the first cast ends
// 4 metres up and, if it misses, a second one starts again from the origin and ends 10 metres up.
// A zero direction or a distance of zero or less counts as a miss.
RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance,
                                   uint32_t layerMask) const {
    const float length = direction.Length();
    if (length == 0 || distance <= 0) {
        return {};
    }
    // The nearest hit of a long ray mostly lies near its start, and the tree finds it there
    // without visiting everything along the whole ray.
    if (distance > kNearRay) {
        const Vec2 toNearEnd = direction * (kNearRay / length);
        if (const RaycastHit2D near = RaycastOnce(origin, toNearEnd, kNearRay, layerMask)) {
            return near;
        }
    }
    return RaycastOnce(origin, direction * (distance / length), distance, layerMask);
}

RaycastHit2D PhysicsWorld::RaycastOnce(Vec2 origin, Vec2 toEnd, float distance,
                                       uint32_t layerMask) const {
    const Vec2 end = origin + toEnd;
    const b2BroadPhase& broadPhase = world_->GetContactManager().m_broadPhase;
    ClosestSolidHit callback(broadPhase, layerMask);
    b2RayCastInput input;
    input.p1 = {origin.x, origin.y};
    input.p2 = {end.x, end.y};
    input.maxFraction = 1;
    broadPhase.RayCast(&callback, input);
    // The fraction is relative to this cast's own length: 0.5 of the near ray is 2 metres.
    callback.hit.distance = callback.fraction * distance;
    if (!callback.hit) {
        return {};
    }
    return callback.hit;
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
    return world_->CreateBody(&def);
}

void PhysicsWorld::DestroyBody(b2Body* body) {
    world_->DestroyBody(body);
}

// Needs the Box2D body to exist already, since Attach gives up without it. Colliders whose nearest
// body is now this one are moved over, whether they were waiting, had a static body of their own
// or sat on a body further up.
void PhysicsWorld::AddBody(Rigidbody2D& body) {
    Append(bodies_, body, &Rigidbody2D::index_);
    if (body.bodyType != BodyType::Static) {
        Append(moving_, body, &Rigidbody2D::movingIndex_);
    }
    for (Collider2D* collider : colliders_) {
        if (collider->body_ != &body && collider->FindBody() == &body) {
            collider->Detach();
            collider->Attach(*this);
        }
    }
    // Attach has done this for colliders it moved, but a body with none needs its mass set too.
    body.ApplyMass();
    CreatePendingJoints();
}

// Must run before the Box2D body is destroyed, so that no collider keeps pointers to fixtures that
// go with it. The colliders stay in the world's list, where AddBody finds them when the body
// returns.
void PhysicsWorld::RemoveBody(Rigidbody2D& body) {
    SwapRemove(bodies_, body, &Rigidbody2D::index_);
    // A static body was never put in this list; its index of -1 makes the call do nothing.
    SwapRemove(moving_, body, &Rigidbody2D::movingIndex_);
    for (Collider2D* collider : colliders_) {
        if (collider->body_ == &body) {
            collider->body_ = nullptr;
            collider->fixtures_.clear(); // they go with the Box2D body
        }
    }
}

void PhysicsWorld::AddCollider(Collider2D& collider) {
    Append(colliders_, collider, &Collider2D::index_);
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    SwapRemove(colliders_, collider, &Collider2D::index_);
}

// Adding a joint twice leaves one entry, so it is not tried again after it has been created.
void PhysicsWorld::AddPendingJoint(WheelJoint2D& joint) {
    if (std::find(pendingJoints_.begin(), pendingJoints_.end(), &joint) == pendingJoints_.end()) {
        pendingJoints_.push_back(&joint);
    }
}

void PhysicsWorld::RemovePendingJoint(WheelJoint2D& joint) {
    std::erase(pendingJoints_, &joint);
}

void PhysicsWorld::CreatePendingJoints() {
    // A joint leaves the list once TryCreate returns true; the others wait for the next body or
    // step.
    std::erase_if(pendingJoints_, [](WheelJoint2D* joint) { return joint->TryCreate(); });
}

void PhysicsWorld::OnPhysicsStep(float dt) {
    BeforeStep();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    AfterStep();
    DispatchContacts();
}

// Goes over static bodies too, because game code may teleport those as well.
void PhysicsWorld::BeforeStep() {
    for (Rigidbody2D* body : bodies_) {
        body->TeleportIfMoved();
    }
    const uint32_t matrix = Physics2D::MatrixVersion();
    for (Collider2D* collider : colliders_) {
        collider->BeforeStep(matrix);
    }
    if (!pendingJoints_.empty()) {
        CreatePendingJoints();
    }
}

// Static bodies never move but by a teleport, which brings their object along already.
void PhysicsWorld::AfterStep() {
    for (Rigidbody2D* body : moving_) {
        body->SyncToObject();
    }
}

void PhysicsWorld::DispatchContacts() {
    std::vector<ContactEvent>& incoming = recorder_->events;
    for (int round = 0; round < kDispatchRounds && !incoming.empty(); ++round) {
        // Handlers can cause new events while this loop runs. They land in the other buffer, so
        // the one being iterated does not grow; the next round picks them up.
        std::swap(incoming, dispatching_);
        for (const ContactEvent& event : dispatching_) {
            Deliver(event);
        }
        dispatching_.clear();
    }
}

namespace {

// Entering contacts need both colliders still enabled; an exit is exactly what a collider
// that was just disabled produces.
bool StillMeets(const ContactEvent& event, const Collider2D& self, const Collider2D& other) {
    if (event.kind == ContactEvent::Kind::TriggerExit) {
        return true;
    }
    return self.isActiveAndEnabled() && other.isActiveAndEnabled();
}

void Call(ContactHandler2D& handler, const ContactEvent& event, Collider2D& self, Collider2D& other,
          bool selfIsA) {
    switch (event.kind) {
    case ContactEvent::Kind::TriggerEnter:
        handler.OnTriggerEnter2D(other);
        break;
    case ContactEvent::Kind::TriggerExit:
        handler.OnTriggerExit2D(other);
        break;
    case ContactEvent::Kind::CollisionEnter: {
        Collision2D collision;
        collision.collider = &other;
        collision.otherCollider = &self;
        // Events are stored as seen from a, so b's side gets both vectors reversed. With
        // velocityBMinusA (3, 0) and normal (1, 0), a is told exactly that, and b is told (-3, 0)
        // and (-1, 0).
        const float sign = selfIsA ? 1.0f : -1.0f;
        collision.relativeVelocity = event.velocityBMinusA * sign;
        collision.point = event.point;
        collision.normal = event.normal * sign;
        handler.OnCollisionEnter2D(collision);
        break;
    }
    }
}

// The references, the enabled state and the component count are read afresh on each turn, because
// the handler just called may have destroyed or disabled something. Once the contact no longer
// holds, the remaining components are not told.
void SendTo(SceneObject& target, const ContactEvent& event, bool selfIsA) {
    const Ref<Collider2D>& selfRef = selfIsA ? event.a : event.b;
    const Ref<Collider2D>& otherRef = selfIsA ? event.b : event.a;
    for (int i = 0; i < target.ComponentCount(); ++i) {
        Collider2D* self = selfRef.get();
        Collider2D* other = otherRef.get();
        if (self == nullptr || other == nullptr || !target.activeInHierarchy() ||
            !StillMeets(event, *self, *other)) {
            return;
        }
        Component& component = target.ComponentAt(i);
        auto* handler = dynamic_cast<ContactHandler2D*>(&component);
        if (handler != nullptr && component.isActiveAndEnabled()) {
            Call(*handler, event, *self, *other, selfIsA);
        }
    }
}

void SendToSide(const ContactEvent& event, bool selfIsA) {
    Collider2D* self = (selfIsA ? event.a : event.b).get();
    if (self == nullptr) {
        return;
    }
    Ref<SceneObject> bodyObject;
    // The body's object is looked up before the first handler runs, as that handler may detach the
    // collider, and is held by Ref in case it gets destroyed. A body on the collider's own object
    // is left out, or its handlers would be called twice.
    if (Rigidbody2D* body = self->attachedRigidbody();
        body != nullptr && &body->gameObject() != &self->gameObject()) {
        bodyObject = body->gameObject();
    }
    SendTo(self->gameObject(), event, selfIsA);
    if (bodyObject) {
        SendTo(*bodyObject, event, selfIsA);
    }
}

} // namespace

// Side a is finished before side b starts, so what a's handlers destroy or disable is already
// taken into account for b.
void PhysicsWorld::Deliver(const ContactEvent& event) {
    SendToSide(event, true);
    SendToSide(event, false);
}

} // namespace engine
