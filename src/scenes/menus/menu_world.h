#pragma once

// The world behind the menus: a countryside by day with its sky, clouds and two bands of hills
// that travel with the camera and scroll with the car shown in front of them, and a long flat
// road with trees for that car to drive on.

#include "track/scroll_texture_menu.h"

#include "platform/core/ref.h"
#include "platform/core/vec.h"

#include <vector>

namespace engine {
class ParticleSystem;
class Scene;
class SceneObject;
} // namespace engine

namespace scenes {

struct MenuWorld {
    engine::SceneObject& camera;
    std::vector<engine::Ref<ScrollTexture_Menu>> scrolls;
};

// `roadLength` metres of road from the start, where the camera looks.
MenuWorld BuildMenuWorld(engine::Scene& scene, float roadLength);
// Coins that burst from `at` in the world when something is bought.
engine::ParticleSystem& PurchaseBurst(engine::Scene& scene, engine::Vec3 at);

} // namespace scenes
