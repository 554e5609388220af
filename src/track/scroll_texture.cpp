/*
 * Turns the player car's speed into a growing texture offset each frame, once the delayed FindCar
 * has found the car.
 */
#include "track/scroll_texture.h"

void ScrollTexture::FindCar() {
    if (!StartPoint) {
        StartPoint = ::StartPoint::instance;
    }
    if (StartPoint) {
        CarController = StartPoint->playerCar;
    }
}

void ScrollTexture::Update() {
    if (!CarController || !StartPoint || !StartPoint->playerCar || !meshRenderer) {
        return;
    }
    CheckSpeed = StartPoint->playerCar->speed;
    // Speed 10, scrollSpeed 0.5 and a 0.02 second frame add 0.4.
    offset += time().deltaTime * CheckSpeed / scrollSpeed;
    meshRenderer->material->SetTextureOffset(engine::kMainTexture, {offset, 0});
}
