#pragma once

// Registers the track items, their effects and the decorations among the resources by name,
// and the physics layer the kickable props fly on.

namespace engine {
class Resources;
}

namespace scenes::items {

void RegisterItemTemplates(engine::Resources& resources);

} // namespace scenes::items
