/*
 * Keeps a texture, offset and scale for each property name in a map. Setters go through SlotFor,
 * which creates a missing slot, while getters go through Find, which does not, so reading never
 * adds a property. The values can therefore be set in any order, such as an offset before its
 * texture.
 */
#include "platform/render/material.h"

namespace engine {

Material::Slot& Material::SlotFor(std::string_view property) {
    auto it = slots_.find(property);
    if (it == slots_.end()) {
        // The string is built only when a slot is added; the lookup above compares the view
        // directly.
        it = slots_.emplace(std::string(property), Slot{}).first;
    }
    return it->second;
}

const Material::Slot* Material::Find(std::string_view property) const {
    const auto it = slots_.find(property);
    return it == slots_.end() ? nullptr : &it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<const Texture> texture) {
    SlotFor(property).texture = std::move(texture);
}

// The pointer shares no ownership; SharedTexture is for callers that must keep the texture alive.
const Texture* Material::GetTexture(std::string_view property) const {
    const Slot* slot = Find(property);
    return slot ? slot->texture.get() : nullptr;
}

std::shared_ptr<const Texture> Material::SharedTexture(std::string_view property) const {
    const Slot* slot = Find(property);
    return slot ? slot->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
    SlotFor(property).offset = offset;
}

Vec2 Material::GetTextureOffset(std::string_view property) const {
    const Slot* slot = Find(property);
    return slot ? slot->offset : Vec2{};
}

void Material::SetTextureScale(std::string_view property, Vec2 scale) {
    SlotFor(property).scale = scale;
}

Vec2 Material::GetTextureScale(std::string_view property) const {
    const Slot* slot = Find(property);
    // The same default as a new slot's: an unknown property tiles once, not zero times.
    return slot ? slot->scale : Vec2{1, 1};
}

} // namespace engine
