#pragma once

// Triangles and columns of each sprite's polygons, worked out once per shape rather than
// every frame. A shape first drawn gets the kind its drawing needs at once (upright shapes,
// the ground, the HUD, are filled by columns; turned ones by triangles), and every sprite
// seen gets both ahead, a little each frame after the first, so the first frame shows soon and
// later frames make none. An entry is dropped when its sprite is gone.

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
    // Works ahead on the sprites seen so far for about `seconds`.
    void MakeAhead(double seconds);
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
        size_t madeAhead = 0; // shapes done ahead
    };
    Entry& EntryFor(const std::shared_ptr<const Sprite>& sprite);
    static void Make(const SpriteShape& shape, ShapeGeometry& geometry, Made& made, bool columns,
                     bool triangles);

    std::unordered_map<const Sprite*, Entry> entries_;
    std::vector<std::weak_ptr<const Sprite>> ahead_; // in the order they were first seen
    size_t aheadNext_ = 0;
};

} // namespace engine
