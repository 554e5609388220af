#pragma once

// Building blocks shared by the item templates: a drawing, a trigger on the pickups layer (only
// a car's pickup meets it), a sound, a layer for props that only the ground stops.

#include "vehicle/car_orders.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene_object.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

#include <memory>
#include <string>

namespace scenes::items {

inline constexpr int kItemOrder = car_orders::kItems;
// Kicked props fly over the cars rather than blocking them; the ground still holds them.
inline constexpr int kPropLayer = 9;
inline constexpr const char* kPropLayerName = "Props";

void DefineItemLayers();

engine::SpriteRenderer& Draw(engine::SceneObject& object,
                             std::shared_ptr<const engine::Sprite> sprite, int order = kItemOrder);
engine::SceneObject& DrawingChild(engine::SceneObject& parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite,
                                  engine::Vec2 at = {}, int order = kItemOrder);
engine::BoxCollider2D& BoxTrigger(engine::SceneObject& object, engine::Vec2 size);
engine::CircleCollider2D& CircleTrigger(engine::SceneObject& object, float radius);
engine::AudioSource& Sound(engine::SceneObject& object, const char* clip);

} // namespace scenes::items
