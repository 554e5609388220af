/*
 * Names the opponent and pickup layers and sets which layer pairs the physics engine lets collide.
 */
#include "scenes/cars/car_layers.h"

#include "race/start_point.h"

#include <string>

#include "platform/physics/layers.h"

namespace scenes {

void DefineCarLayers() {
    using engine::Physics2D;
    Physics2D::SetLayerName(kOpponentLayer, std::string(StartPoint::kOpponentLayerName));
    for (int a : {Physics2D::kIgnoreRaycastLayer, kOpponentLayer}) {
        for (int b : {Physics2D::kIgnoreRaycastLayer, kOpponentLayer}) {
            Physics2D::IgnoreLayerCollision(a, b);
        }
    }
    Physics2D::SetLayerName(kPickupLayer, kPickupLayerName);
    for (int layer = 0; layer < Physics2D::kLayerCount; ++layer) {
        const bool car = layer == Physics2D::kIgnoreRaycastLayer || layer == kOpponentLayer;
        // The last argument means ignore: false for the two car layers, true for the rest, the
        // pickup layer included, so pickups pass through one another.
        Physics2D::IgnoreLayerCollision(kPickupLayer, layer, !car);
    }
}

} // namespace scenes
