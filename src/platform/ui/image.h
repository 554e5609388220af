#pragma once

// A UI picture: a flat-vector sprite stretched over the rectangle (its square from -0.5 to 0.5
// fills it), or a plain panel with rounded corners and an outline. A filled image shows a
// part of itself: horizontally from the left, or radially clockwise from the top.

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

#include <memory>
#include <vector>

namespace engine {

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Radial360 };

class Image : public Graphic {
public:
    std::shared_ptr<const Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1; // 0 to 1
    bool fillClockwise = true;
    float cornerRadius = 0; // canvas units; at half the size or more a radial fill is round
    Color outlineColor{0, 0, 0, 0};
    float outlineWidth = 3;
    bool fillCenter = true; // false: a panel draws only its outline (a ring)
};

// The shown part of a filled image as a polygon that is a fan around its first point. A
// round radial fill follows the ellipse inside the rectangle instead of its border.
void FillPolygon(const UiRect& rect, FillMethod method, float amount, bool clockwise,
                 std::vector<Vec2>& polygon, bool round = false);

} // namespace engine
