#pragma once

// The 2D physics world on Box2D. Each fixed step of the engine it moves bodies that game code
// teleported, steps Box2D once, writes the bodies' poses to their objects, then delivers the
// trigger and collision callbacks gathered during the step. Nothing is allocated in a step
// once the scene has settled. The world registers itself as the engine's physics system and
// service on construction; bodies find it there.

#include "platform/core/system.h"
#include "platform/core/vec.h"
#include "platform/physics/layers.h"

#include <memory>
#include <vector>

class b2World;
class b2Body;
struct b2BodyDef;

namespace engine {

class Collider2D;
class ContactRecorder;
class Engine;
class Rigidbody2D;
class WheelJoint2D;
struct ContactEvent;

struct RaycastHit2D {
    Collider2D* collider = nullptr; // none on a miss
    Vec2 point;                     // (0, 0) on a miss
    Vec2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld : public System {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr float kDefaultGravity = -9.81f;

    explicit PhysicsWorld(Engine& engine);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world registered with the engine, or none.
    static PhysicsWorld* Of(Engine& engine);

    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    // The nearest solid collider on one of `layerMask`'s layers along the ray; triggers are
    // not seen, nor colliders the ray starts inside.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance,
                         uint32_t layerMask = Physics2D::kDefaultRaycastLayers) const;
    // A longer ray is first cast this far: a hit there is the one the whole ray finds.
    static constexpr float kNearRay = 4; // metres

    void OnPhysicsStep(float dt) override;

    // The Box2D world itself, for benchmarks that step it bare.
    b2World& box2d() { return *world_; }

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    friend class WheelJoint2D;

    RaycastHit2D RaycastOnce(Vec2 origin, Vec2 toEnd, float distance, uint32_t layerMask) const;
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    void AddPendingJoint(WheelJoint2D& joint);
    void RemovePendingJoint(WheelJoint2D& joint);
    void CreatePendingJoints();

    // `place`: the item's index in that list, kept by the list.
    template <class T> static void Append(std::vector<T*>& list, T& item, int T::*place);
    template <class T> static void SwapRemove(std::vector<T*>& list, T& item, int T::*place);
    void BeforeStep();
    void AfterStep();
    void DispatchContacts();
    void Deliver(const ContactEvent& event);

    Engine& engine_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> moving_; // dynamic and kinematic: the bodies a step moves
    std::vector<Collider2D*> colliders_;
    std::vector<WheelJoint2D*> pendingJoints_;
    std::vector<ContactEvent> dispatching_;
};

} // namespace engine
