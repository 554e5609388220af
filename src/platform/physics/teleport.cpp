/*
 * Carries an object and the bodies on its own wheel joints to a new pose: targets come from the
 * old poses, then each object is placed and its body stopped.
 */
#include "platform/physics/teleport.h"

#include "platform/core/scene_object.h"
#include "platform/physics/rigidbody2d.h"
#include "platform/physics/wheel_joint2d.h"

#include <vector>

namespace engine {
namespace {

void PlaceAtRest(SceneObject& object, Vec2 position, float rotation) {
    object.SetPosition({position.x, position.y, object.Position().z});
    object.SetRotation(rotation);
    if (auto* body = object.GetComponent<Rigidbody2D>()) {
        body->SetPosition(position);
        body->SetRotation(rotation);
        // Moving a body keeps its velocity, so it would drift on without this.
        body->SetVelocity({});
        body->SetAngularVelocity(0);
    }
}

} // namespace

void Teleport(SceneObject& object, Vec2 position, float rotationDegrees) {
    const Vec2 from = object.Position().xy();
    const float turn = rotationDegrees - object.Rotation();
    std::vector<Rigidbody2D*> held;
    for (int i = 0; i < object.ComponentCount(); ++i) {
        const auto* joint = dynamic_cast<const WheelJoint2D*>(&object.ComponentAt(i));
        if (joint != nullptr && joint->connectedBody) {
            held.push_back(joint->connectedBody.get());
        }
    }
    // Where the held bodies go is read before anything moves.
    struct Pose {
        SceneObject* object;
        Vec2 position;
        float rotation;
    };
    std::vector<Pose> poses;
    for (Rigidbody2D* body : held) {
        SceneObject& o = body->gameObject();
        // Offsets turn about the object's old position: with a turn of 180, a wheel 1 to its right
        // lands 1 left of `position`.
        poses.push_back(
            {&o, position + Rotate(o.Position().xy() - from, turn), o.Rotation() + turn});
    }
    // The object goes first, so a held child it carries along still ends at its own stored pose.
    PlaceAtRest(object, position, rotationDegrees);
    for (const Pose& p : poses) {
        PlaceAtRest(*p.object, p.position, p.rotation);
    }
}

} // namespace engine
