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
}

} // namespace scenes
