/*
 * Adds the shown car's speed times the frame time, divided by scrollSpeed, to the texture offset.
 */
#include "track/scroll_texture_menu.h"

void ScrollTexture_Menu::Update() {
    if (!CarController || !meshRenderer) {
        return;
    }
    CheckSpeed = CarController->speed;
    offset += time().deltaTime * CheckSpeed / scrollSpeed;
    meshRenderer->material->SetTextureOffset(engine::kMainTexture, {offset, 0});
}
