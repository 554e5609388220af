#pragma once

// A control that pointers drag (a scroll list). It takes the pointers that land on it, and a
// pointer that landed on a button or toggle inside it once that pointer has moved far enough
// the way the target drags: the button lets go without a click. Points are in canvas units.

#include "platform/core/vec.h"
#include "platform/ui/pointer_router.h"

namespace engine {

class DragTarget {
public:
    virtual void PointerDown(PointerId pointer, Vec2 canvas) = 0;
    virtual void PointerMove(PointerId pointer, Vec2 canvas) = 0;
    virtual void PointerUp(PointerId pointer, Vec2 canvas) = 0;
    // Whether a pointer that moved by `moved` since it landed on a control inside the target
    // has become a drag of the target.
    virtual bool TakesOver(Vec2 moved) const = 0;

protected:
    ~DragTarget() = default;
};

} // namespace engine
