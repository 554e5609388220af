#pragma once

// Triangles of each sprite's polygons, worked out once per sprite rather than every frame.
// An entry is dropped when its sprite is gone.

#include "platform/render/sprite.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct SpriteBounds {
    Vec2 min;
    Vec2 max;
};

class SpriteGeometryCache {
public:
    // Triangle indices of shape `index`; empty for shapes that are not polygons.
    const std::vector<int>& Triangles(const std::shared_ptr<const Sprite>& sprite, size_t index);
    // The box around every shape, in the sprite's units.
    const SpriteBounds& Bounds(const std::shared_ptr<const Sprite>& sprite);
    void DropUnused();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        std::vector<std::vector<int>> shapes;
        SpriteBounds bounds;
    };
    Entry& EntryFor(const std::shared_ptr<const Sprite>& sprite);

    std::unordered_map<const Sprite*, Entry> entries_;
};

} // namespace engine
