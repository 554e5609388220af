#pragma once

// Named layers and the collision matrix: project settings shared by every physics world. A
// scene object's `layer` picks the row; two colliders touch only when the matrix lets their
// layers meet. Box2D filters with 16 bits, so there are 16 layers.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Physics2D {
public:
    static constexpr int kLayerCount = 16;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr uint32_t kAllLayers = (1u << kLayerCount) - 1;
    // What a ray sees unless told otherwise.
    static constexpr uint32_t kDefaultRaycastLayers = kAllLayers & ~(1u << kIgnoreRaycastLayer);

    // -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; unknown names add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);

    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    // The layers that `layer` collides with.
    static uint16_t CollisionMask(int layer);
    // Grows with every change of the matrix, so worlds know when to refilter.
    static uint32_t MatrixVersion();

    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }
};

} // namespace engine
