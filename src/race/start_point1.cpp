/*
 * Creates one randomly drawn car at this object's place and holds its throttle input at 1 under a
 * lower speed limit; an empty table leaves the menu without a car.
 */
#include "race/start_point1.h"

#include "race/car_root.h"
#include "race/random_index.h"

#include "platform/core/engine.h"

void StartPoint1::Start() {
    instance = this;
    if (cars.empty()) {
        return;
    }
    const engine::SceneObject& self = gameObject();
    const engine::Template& car =
        cars[static_cast<size_t>(RandomIndex(static_cast<int>(cars.size())))];
    engine::SceneObject& root = engine().Instantiate(car, self.Position(), self.Rotation());
    playerCar = BodyOf(&root);
    if (playerCar) {
        playerCar->HoriTemp = 1;
        playerCar->maxSpeed = kDemoMaxSpeed;
    }
}
