/*
 * Keeps one table of layer names and collision masks, shared by all callers and built on first
 * use. The masks stay symmetric because IgnoreLayerCollision writes both rows, then raises the
 * version that colliders compare with their own to see that their filter is stale.
 */
#include "platform/physics/layers.h"

#include <array>

namespace engine {
namespace {

struct LayerTable {
    std::array<std::string, Physics2D::kLayerCount> names;
    std::array<uint16_t, Physics2D::kLayerCount> masks;
    uint32_t version = 0;

    // Every layer starts out colliding with all layers, itself included.
    LayerTable() {
        names[Physics2D::kDefaultLayer] = "Default";
        names[Physics2D::kIgnoreRaycastLayer] = "IgnoreRaycast";
        masks.fill(static_cast<uint16_t>(Physics2D::kAllLayers));
    }
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

} // namespace

int Physics2D::NameToLayer(std::string_view name) {
    const auto& names = Table().names;
    for (int i = 0; i < kLayerCount; ++i) {
        // Unnamed layers are skipped, so an empty name finds nothing. If two layers share a name,
        // the lower number wins.
        if (!names[i].empty() && names[i] == name) {
            return i;
        }
    }
    return -1;
}

// The view points into the table, so it is good only until that layer is renamed.
std::string_view Physics2D::LayerToName(int layer) {
    return IsValidLayer(layer) ? std::string_view(Table().names[layer]) : std::string_view();
}

void Physics2D::SetLayerName(int layer, std::string name) {
    if (IsValidLayer(layer)) {
        Table().names[layer] = std::move(name);
    }
}

uint32_t Physics2D::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        return;
    }
    auto& masks = Table().masks;
    // Ignoring 1 and 3 in a full matrix leaves row 1 at 0xFFF7 and row 3 at 0xFFFD.
    const auto set = [ignore](uint16_t& mask, int bit) {
        mask = static_cast<uint16_t>(ignore ? mask & ~(1u << bit) : mask | (1u << bit));
    };
    set(masks[a], b);
    set(masks[b], a);
    ++Table().version;
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    if (!IsValidLayer(a) || !IsValidLayer(b)) {
        return false;
    }
    return (Table().masks[a] & (1u << b)) == 0;
}

uint16_t Physics2D::CollisionMask(int layer) {
    // An invalid layer collides with nothing.
    return IsValidLayer(layer) ? Table().masks[layer] : 0;
}

uint32_t Physics2D::MatrixVersion() {
    return Table().version;
}

} // namespace engine
