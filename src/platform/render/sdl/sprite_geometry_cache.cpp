/*
 * Keeps a bounding box, triangles and columns for sprites that have been drawn or measured.
 * Lookups go through one finder, which on first sight makes an entry with bounds but no geometry
 * and queues the sprite. Geometry is then filled in by a draw that needs it now or by the
 * time-limited pass. Both use the same builder with per-shape flags, so neither repeats the
 * other's work. Entries hold weak owners, so the cache keeps no sprite alive.
 */
#include "platform/render/sdl/sprite_geometry_cache.h"

#include "platform/render/sdl/triangulate.h"

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

void Extend(SpriteBounds& b, Vec2 p) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
}

SpriteBounds BoundsOf(const Sprite& sprite) {
    // Starts inside out so that the first point sets both corners; a sprite without shapes keeps
    // this inverted box.
    SpriteBounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
    for (const SpriteShape& shape : sprite.shapes) {
        const float pad = shape.outlineWidth;
        switch (shape.kind) {
        case ShapeKind::Polygon:
            for (Vec2 p : shape.points) {
                Extend(b, p - Vec2{pad, pad});
                Extend(b, p + Vec2{pad, pad});
            }
            break;
        case ShapeKind::Circle:
            Extend(b, shape.offset - Vec2{shape.radius + pad, shape.radius + pad});
            Extend(b, shape.offset + Vec2{shape.radius + pad, shape.radius + pad});
            break;
        case ShapeKind::Rectangle:
            // A 2 by 1 rectangle at the origin with a 0.05 outline gives (-1.05, -0.55) to (1.05,
            // 0.55).
            Extend(b, shape.offset - shape.size * 0.5f - Vec2{pad, pad});
            Extend(b, shape.offset + shape.size * 0.5f + Vec2{pad, pad});
            break;
        }
    }
    return b;
}

// Compares control blocks, not addresses, so an expired owner does not match a new sprite placed
// at the same address.
bool SameOwner(const std::weak_ptr<const Sprite>& a, const std::shared_ptr<const Sprite>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

SpriteGeometryCache::Entry&
SpriteGeometryCache::EntryFor(const std::shared_ptr<const Sprite>& sprite) {
    auto it = entries_.find(sprite.get());
    if (it != entries_.end() && SameOwner(it->second.owner, sprite) &&
        it->second.shapes.size() == sprite->shapes.size()) {
        return it->second;
    }
    const size_t count = sprite->shapes.size();
    Entry entry{sprite, std::vector<ShapeGeometry>(count), std::vector<Made>(count),
                BoundsOf(*sprite)};
    ahead_.push_back(sprite);
    return entries_.insert_or_assign(sprite.get(), std::move(entry)).first->second;
}

void SpriteGeometryCache::Make(const SpriteShape& shape, ShapeGeometry& geometry, Made& made,
                               bool columns, bool triangles) {
    if (shape.kind != ShapeKind::Polygon) {
        return;
    }
    // The flag, not an empty list, tells that the work is done: a polygon may give no columns, and
    // a second Triangulate would append its triangles again.
    if (columns && !made.columns) {
        SplitIntoColumns(shape.points, geometry.columns);
        made.columns = true;
    }
    if (triangles && !made.triangles) {
        Triangulate(shape.points, geometry.triangles);
        made.triangles = true;
    }
}

void SpriteGeometryCache::MakeAhead(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The clock is read before each shape, so a pass can overrun by one shape's work.
    while (aheadNext_ < ahead_.size() && std::chrono::steady_clock::now() < end) {
        const std::shared_ptr<const Sprite> sprite = ahead_[aheadNext_].lock();
        const auto it = sprite ? entries_.find(sprite.get()) : entries_.end();
        // Passes over sprites that are gone, replaced or finished, and so also over a second queue
        // item for a finished one.
        if (it == entries_.end() || !SameOwner(it->second.owner, sprite) ||
            it->second.madeAhead == sprite->shapes.size()) {
            ++aheadNext_;
            continue;
        }
        Entry& entry = it->second;
        const size_t i = entry.madeAhead++;
        Make(sprite->shapes[i], entry.shapes[i], entry.made[i], true, true);
    }
    // Cleared only once walked to the end, so `aheadNext_` stays a valid position until then.
    if (aheadNext_ == ahead_.size()) {
        ahead_.clear();
        aheadNext_ = 0;
    }
}

const ShapeGeometry& SpriteGeometryCache::Shape(const std::shared_ptr<const Sprite>& sprite,
                                                size_t index, bool upright) {
    Entry& entry = EntryFor(sprite);
    ShapeGeometry& geometry = entry.shapes[index];
    Make(sprite->shapes[index], geometry, entry.made[index], upright, !upright);
    if (upright && geometry.columns.empty()) {
        Make(sprite->shapes[index], geometry, entry.made[index], false, true);
    }
    return geometry;
}

const SpriteBounds& SpriteGeometryCache::Bounds(const std::shared_ptr<const Sprite>& sprite) {
    return EntryFor(sprite).bounds;
}

void SpriteGeometryCache::DropUnused() {
    std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
}

} // namespace engine
