#pragma once

// Triangles and columns of each sprite's polygons, worked out once per sprite rather than
// every frame. An entry is dropped when its sprite is gone.

#include "platform/render/sdl/polygon_columns.h"
#include "platform/render/sprite.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

// Empty for shapes that are not polygons.
struct ShapeGeometry {
    std::vector<int> triangles; // three indices into the points each
    std::vector<Column> columns;
};

struct SpriteBounds {
    Vec2 min;
    Vec2 max;
};

class SpriteGeometryCache {
public:
    const ShapeGeometry& Shape(const std::shared_ptr<const Sprite>& sprite, size_t index);
    // The box around every shape, in the sprite's units.
    const SpriteBounds& Bounds(const std::shared_ptr<const Sprite>& sprite);
    void DropUnused();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        std::vector<ShapeGeometry> shapes;
        SpriteBounds bounds;
    };
    Entry& EntryFor(const std::shared_ptr<const Sprite>& sprite);

    std::unordered_map<const Sprite*, Entry> entries_;
};

} // namespace engine
