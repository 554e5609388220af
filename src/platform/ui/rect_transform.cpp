/*
 * Places a rectangle in its parent by anchors, pivot and offset.
 */
#include "platform/ui/rect_transform.h"

namespace engine {

UiRect RectTransform::RectIn(const UiRect& parent) const {
    const Vec2 span = parent.Size();
    const Vec2 lo{parent.min.x + anchorMin.x * span.x, parent.min.y + anchorMin.y * span.y};
    const Vec2 hi{parent.min.x + anchorMax.x * span.x, parent.min.y + anchorMax.y * span.y};
    const Vec2 size = hi - lo + sizeDelta;
    const Vec2 pivotAt{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x,
                       lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    // Anchors at 0.5 in a parent 200 wide with size 100: pivot 0.5 spans 50 to 150, pivot 0 spans
    // 100 to 200.
    const Vec2 min{pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y};
    return {min, min + size};
}

} // namespace engine
