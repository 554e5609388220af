#pragma once

// What the world renderer draws: sprites, textured quads and particle systems. Higher sorting
// orders are drawn on top, equal ones in scene order. The enabled ones on active objects are
// kept in a list as they come and go, so a frame finds them without walking the scenes.

#include "platform/core/component.h"
#include "platform/core/scene_ordered_list.h"

#include <vector>

namespace engine {

enum class DrawKind { Sprite, Quad, Particles };

class Drawable : public Component {
public:
    int sortingOrder = 0;
    int minimumQuality = 0; // drawn only from this quality level on (platform/render/quality.h)

    DrawKind kind() const { return kind_; }
    // Of every engine: a renderer keeps its own engine's.
    static const std::vector<Drawable*>& Live() { return SceneOrderedList<Drawable>::All(); }

protected:
    explicit Drawable(DrawKind kind) : kind_(kind) {}
    void OnEnable() override { SceneOrderedList<Drawable>::Join(*this); }
    void OnDisable() override { SceneOrderedList<Drawable>::Leave(*this); }

private:
    DrawKind kind_;
};

} // namespace engine
