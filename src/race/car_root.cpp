/*
 * Looks up the controller on the root's first child, after testing that a child exists.
 */
#include "race/car_root.h"

#include "vehicle/car_controller.h"

#include "platform/core/scene_object.h"

CarController* BodyOf(const engine::SceneObject* root) {
    if (root == nullptr || root->ChildCount() == 0) {
        return nullptr;
    }
    return root->Child(0).GetComponent<CarController>();
}
