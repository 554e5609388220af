/*
 * Recolours the sprites named kGroundSprite, once, when the component starts: Start walks the
 * scene and passes each shape's fill through Mapped.
 */
#include "scenes/race/ground_paint.h"

#include "platform/core/engine.h"
#include "platform/render/sprite_renderer.h"

#include <memory>

namespace scenes {
namespace {

constexpr const char* kGroundSprite = "Ground";

} // namespace

engine::Color GroundPaint::Mapped(engine::Color c) const {
    // Only exact matches change; other colours pass through. Grass is tested first.
    if (c == grassFrom) {
        return grassTo;
    }
    return c == earthFrom ? earthTo : c;
}

void GroundPaint::Start() {
    engine().FindAny([this](engine::SceneObject& o) {
        auto* renderer = o.GetComponent<engine::SpriteRenderer>();
        if (renderer != nullptr && renderer->sprite && renderer->sprite->name == kGroundSprite) {
            // Works on a copy, because other renderers may hold the same sprite.
            auto painted = std::make_shared<engine::Sprite>(*renderer->sprite);
            for (engine::SpriteShape& shape : painted->shapes) {
                shape.fill = Mapped(shape.fill);
            }
            renderer->sprite = std::move(painted);
        }
        return false;
    });
}

} // namespace scenes
