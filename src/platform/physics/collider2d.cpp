/*
 * Keeps Box2D fixtures in step with an enabled collider. Enabling lists the collider with the
 * world and then attaches it, either to the Box2D body of the nearest Rigidbody2D up the parent
 * chain or to a static body of its own; disabling undoes both in reverse. The world also detaches
 * and attaches it again when a body that should own it is enabled. Before a step, the filter and
 * own-body pose last handed to Box2D are compared with the object's present state, and only
 * differences are passed on.
 */
#include "platform/physics/collider2d.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/physics/contact_recorder.h"
#include "platform/physics/contacts.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A layer outside 0 to 15 is filed under the default layer, which also keeps the shift within
// range. Layer 3 with `excluded` 0b10 gets category 8 and row 3 of the matrix without bit 1. Box2D
// wants both masks to agree, so an exclusion on one side is enough.
b2Filter FilterFor(int layer, uint32_t excluded) {
    const int valid = Physics2D::IsValidLayer(layer) ? layer : Physics2D::kDefaultLayer;
    b2Filter filter;
    filter.categoryBits = static_cast<uint16_t>(1u << valid);
    filter.maskBits = static_cast<uint16_t>(Physics2D::CollisionMask(valid) & ~excluded);
    return filter;
}

} // namespace

SceneObject& Collision2D::gameObject() const {
    return collider->gameObject();
}

// Goes through world space, then undoes the body's translation and rotation. With the body at (2,
// 0) turned 90 degrees, world point (2, 1) becomes (1, 0).
Vec2 Collider2D::Frame::ToBody(Vec2 local) const {
    return Rotate(object.TransformPoint(local) - bodyPosition, -bodyRotation);
}

// The larger axis wins and mirroring is dropped: a scale of (-2, 1) gives 2.
float Collider2D::Frame::Scale() const {
    const Vec2 scale = object.LossyScale();
    return std::max(std::fabs(scale.x), std::fabs(scale.y));
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    return body_;
}

Rigidbody2D* Collider2D::FindBody() const {
    for (const SceneObject* o = &gameObject(); o != nullptr; o = o->parent()) {
        if (Rigidbody2D* body = o->GetComponent<Rigidbody2D>()) {
            return body;
        }
    }
    return nullptr;
}

void Collider2D::OnEnable() {
    world_ = PhysicsWorld::Of(engine());
    if (world_ == nullptr) {
        Log::Error("A collider needs a physics world: \"" + gameObject().name + "\" has none");
        return;
    }
    // Listed before attaching, because AddBody searches this list for colliders still waiting for
    // their body.
    world_->AddCollider(*this);
    Attach(*world_);
}

void Collider2D::OnDisable() {
    if (world_ != nullptr) {
        Detach();
        world_->RemoveCollider(*this);
    }
    world_ = nullptr;
}

// A collider whose body has not been created yet waits: the body takes it when it is.
void Collider2D::Attach(PhysicsWorld& world) {
    Rigidbody2D* body = FindBody();
    b2Body* target = nullptr;
    if (body != nullptr) {
        if (body->body_ == nullptr) {
            return;
        }
        body_ = body;
        target = body->body_;
    } else {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownPosition_ = gameObject().Position().xy();
        ownRotation_ = gameObject().Rotation();
        def.position = {ownPosition_.x, ownPosition_.y};
        def.angle = ownRotation_ * kDegToRad;
        ownBody_ = world.CreateBody(def);
        watch_ = {};
        target = ownBody_;
    }
    b2FixtureDef def;
    def.friction = friction;
    def.restitution = bounciness;
    // ApplyMass weighs the shapes itself and replaces the result on a dynamic body, so this does
    // not set the body's mass.
    def.density = 1;
    def.isSensor = isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    filterLayer_ = gameObject().layer;
    filterExcluded_ = excludeLayers;
    filterVersion_ = Physics2D::MatrixVersion();
    def.filter = FilterFor(filterLayer_, filterExcluded_);
    const Vec2 origin{target->GetPosition().x, target->GetPosition().y};
    const Frame frame{gameObject(), origin, target->GetAngle() * kRadToDeg};
    CreateShapes(*target, def, frame);
    // CreateShapes returns nothing and the body may carry other colliders' fixtures, so this
    // collider's own are picked out by owner.
    for (b2Fixture* f = target->GetFixtureList(); f != nullptr; f = f->GetNext()) {
        if (ColliderOf(*f) == this) {
            fixtures_.push_back(f);
        }
    }
    if (body_ != nullptr) {
        body_->ApplyMass();
    }
}

void Collider2D::Detach() {
    b2Body* owner = body_ != nullptr ? body_->body_ : ownBody_;
    if (owner != nullptr) {
        // Destroying a fixture reports its ended contacts, which may call back here.
        while (!fixtures_.empty()) {
            b2Fixture* f = fixtures_.back();
            // Off the list before it is destroyed, so a call coming back here does not meet it
            // again.
            fixtures_.pop_back();
            owner->DestroyFixture(f);
        }
    }
    fixtures_.clear();
    if (ownBody_ != nullptr && world_ != nullptr) {
        world_->DestroyBody(ownBody_);
    }
    ownBody_ = nullptr;
    if (body_ != nullptr) {
        Rigidbody2D* body = body_;
        body_ = nullptr;
        // Destroying fixtures makes Box2D work out the mass from densities again; this puts the
        // body's own mass back.
        body->ApplyMass();
    }
}

void Collider2D::ForgetFixture(b2Fixture* fixture) {
    std::erase(fixtures_, fixture);
}

void Collider2D::BeforeStep(uint32_t version) {
    RefreshFilter(version);
    FollowObject();
}

// A new matrix version refilters even when this layer's row is unchanged, since only the version
// is compared.
void Collider2D::RefreshFilter(uint32_t version) {
    const int layer = gameObject().layer;
    if (layer == filterLayer_ && excludeLayers == filterExcluded_ && version == filterVersion_) {
        return;
    }
    filterLayer_ = layer;
    filterExcluded_ = excludeLayers;
    filterVersion_ = version;
    const b2Filter filter = FilterFor(layer, excludeLayers);
    for (b2Fixture* f : fixtures_) {
        f->SetFilterData(filter);
    }
}

void Collider2D::FollowObject() {
    if (ownBody_ == nullptr || !watch_.MayHaveMoved(gameObject())) {
        return;
    }
    // Taken before the poses are compared, so an object found unmoved is not looked at again for
    // the same change.
    watch_.Take(gameObject());
    const WorldPose pose = gameObject().Pose();
    const Vec2 position = pose.position.xy();
    const float rotation = pose.rotation;
    if (position == ownPosition_ && rotation == ownRotation_) {
        return;
    }
    ownPosition_ = position;
    ownRotation_ = rotation;
    ownBody_->SetTransform({position.x, position.y}, rotation * kDegToRad);
}

} // namespace engine
