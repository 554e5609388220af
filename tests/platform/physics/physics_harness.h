#pragma once

// A headless engine with a physics world, the keyboard input and an empty scene; things are
// spawned from one-off templates so their components wake with every field set.

#include "support/headless.h"

#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/shape_colliders.h"

#include <functional>
#include <string>

namespace testing_support {

class PhysicsHarness {
public:
    PhysicsHarness() {
        h.engine.AddSystem(input);
        h.engine.services().Provide(&input);
        h.engine.scenes().Add("Empty", [](engine::Scene&) {});
        h.engine.scenes().LoadScene("Empty");
        h.Frames(1);
    }

    engine::SceneObject& Spawn(const std::function<void(engine::SceneObject&)>& build,
                               engine::Vec2 at = {}, float rotation = 0) {
        return h.engine.Instantiate(engine::Template{"Thing", build}, {at.x, at.y, 0}, rotation);
    }

    engine::SceneObject& Box(engine::Vec2 at, engine::Vec2 size,
                             engine::BodyType type = engine::BodyType::Dynamic, float mass = 1) {
        return Spawn(
            [=](engine::SceneObject& o) {
                auto& body = o.AddComponent<engine::Rigidbody2D>();
                body.bodyType = type;
                body.SetMass(mass);
                o.AddComponent<engine::BoxCollider2D>().size = size;
            },
            at);
    }

    // A static slab whose top is at `top`.
    engine::SceneObject& Ground(float top = 0) {
        return Box({0, top - 0.5f}, {2000, 1}, engine::BodyType::Static);
    }

    // Real frames of 1/60 s until `steps` physics steps have run.
    void Steps(int steps) {
        struct Counter : engine::System {
            int count = 0;
            void OnPhysicsStep(float) override { ++count; }
        } counter;
        h.engine.AddSystem(counter);
        while (counter.count < steps) {
            h.Frames(1);
        }
        h.engine.RemoveSystem(counter);
    }

    HeadlessEngine h;
    engine::Input input;
    engine::PhysicsWorld physics{h.engine};
};

} // namespace testing_support
