#pragma once

// Triangles and columns of each sprite's polygons, worked out once per shape rather than
// every frame, and only the kind its drawing needs: upright shapes (the ground, the HUD) are
// filled by columns and never triangulated, turned ones (a body) by triangles. An entry is
// dropped when its sprite is gone.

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
    // With the columns when drawn `upright`, else the triangles (and the triangles as well
    // when a polygon gives no columns).
    const ShapeGeometry& Shape(const std::shared_ptr<const Sprite>& sprite, size_t index,
                               bool upright);
    // The box around every shape, in the sprite's units.
    const SpriteBounds& Bounds(const std::shared_ptr<const Sprite>& sprite);
    void DropUnused();
    size_t size() const { return entries_.size(); }

private:
    struct Made {
        bool triangles = false;
        bool columns = false;
    };
    struct Entry {
        std::weak_ptr<const Sprite> owner;
        std::vector<ShapeGeometry> shapes;
        std::vector<Made> made;
        SpriteBounds bounds;
    };
    Entry& EntryFor(const std::shared_ptr<const Sprite>& sprite);

    std::unordered_map<const Sprite*, Entry> entries_;
};

} // namespace engine
