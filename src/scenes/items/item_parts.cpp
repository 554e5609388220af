/*
 * Assembles items from engine components: the helpers add a component, fill it in and return a
 * reference, so the caller can adjust it further. DrawingChild makes a child and passes it to
 * Draw, returning the child instead. DefineItemLayers works on the physics layers and touches no
 * object.
 */
#include "scenes/items/item_parts.h"

#include "scenes/cars/car_layers.h"

#include "platform/core/engine.h"
#include "platform/physics/layers.h"

namespace scenes::items {

void DefineItemLayers() {
    using engine::Physics2D;
    Physics2D::SetLayerName(kPropLayer, kPropLayerName);
    // Each call switches off one pair of layers; pairs not named here keep their setting.
    Physics2D::IgnoreLayerCollision(kPropLayer, Physics2D::kIgnoreRaycastLayer);
    Physics2D::IgnoreLayerCollision(kPropLayer, kOpponentLayer);
}

engine::SpriteRenderer& Draw(engine::SceneObject& object,
                             std::shared_ptr<const engine::Sprite> sprite, int order) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

engine::SceneObject& DrawingChild(engine::SceneObject& parent, std::string name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vec2 at,
                                  int order) {
    engine::SceneObject& child = parent.AddChild(std::move(name));
    child.localPosition = {at.x, at.y, 0};
    Draw(child, std::move(sprite), order);
    return child;
}

engine::BoxCollider2D& BoxTrigger(engine::SceneObject& object, engine::Vec2 size) {
    // The layer applies to the whole object, so calling this on an object with a solid collider
    // moves that collider to the pickup layer too.
    object.layer = kPickupLayer;
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    box.size = size;
    return box;
}

engine::CircleCollider2D& CircleTrigger(engine::SceneObject& object, float radius) {
    object.layer = kPickupLayer;
    auto& circle = object.AddComponent<engine::CircleCollider2D>();
    circle.isTrigger = true;
    circle.radius = radius;
    return circle;
}

engine::AudioSource& Sound(engine::SceneObject& object, const char* clip) {
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = object.engine().resources().LoadShared<engine::AudioClip>(clip);
    return source;
}

} // namespace scenes::items
