#pragma once

// Every drawing under a scene object, shown or not (a car's flames and a drum's fire wait
// switched off), for tests of what is drawn over what.

#include "platform/core/scene_object.h"
#include "platform/render/drawable.h"

#include <functional>

namespace testing_support {

inline void ForEachDrawing(const engine::SceneObject& o,
                           const std::function<void(const engine::Drawable&)>& visit) {
    for (int i = 0; i < o.ComponentCount(); ++i) {
        if (const auto* d = dynamic_cast<const engine::Drawable*>(&o.ComponentAt(i))) {
            visit(*d);
        }
    }
    for (int i = 0; i < o.ChildCount(); ++i) {
        ForEachDrawing(o.Child(i), visit);
    }
}

} // namespace testing_support
