#pragma once

// What a quad is drawn with: a tint and textures by property name, each with a tiling and an
// offset. Scrolling a texture is moving its offset ("_MainTex"), as the road and sky
// scrollers do.

#include "platform/core/vec.h"
#include "platform/render/color.h"
#include "platform/render/texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kMainTexture = "_MainTex";

class Material {
public:
    Color color{};

    void SetTexture(std::string_view property, std::shared_ptr<const Texture> texture);
    const Texture* GetTexture(std::string_view property) const;
    std::shared_ptr<const Texture> SharedTexture(std::string_view property) const;

    void SetTextureOffset(std::string_view property, Vec2 offset);
    Vec2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, Vec2 scale);
    Vec2 GetTextureScale(std::string_view property) const;

    const Texture* mainTexture() const { return GetTexture(kMainTexture); }
    Vec2 mainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    Vec2 mainTextureScale() const { return GetTextureScale(kMainTexture); }

private:
    struct Slot {
        std::shared_ptr<const Texture> texture;
        Vec2 offset;
        Vec2 scale{1, 1};
    };
    Slot& SlotFor(std::string_view property);
    const Slot* Find(std::string_view property) const;

    std::map<std::string, Slot, std::less<>> slots_;
};

} // namespace engine
