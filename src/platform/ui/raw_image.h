#pragma once

// A UI picture of a code-made texture, showing the part `uvRect` selects.

#include "platform/render/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

#include <memory>

namespace engine {

class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;
    UiRect uvRect{{0, 0}, {1, 1}};
};

} // namespace engine
