/*
 * Turns one drag into an edit between the editor's Begin and End, passing the whole offset from
 * the press point on each move.
 */
#include "menus/layout_handle.h"

void LayoutHandle::PointerDown(engine::PointerId, engine::Vec2 canvas) {
    downAt_ = canvas;
    if (editor) {
        editor->Begin();
    }
}

void LayoutHandle::PointerMove(engine::PointerId, engine::Vec2 canvas) {
    if (editor) {
        editor->Drag(control, resize, canvas - downAt_);
    }
}

void LayoutHandle::PointerUp(engine::PointerId pointer, engine::Vec2 canvas) {
    // The release point counts as a last move, so the editor gets the final offset before End.
    PointerMove(pointer, canvas);
    if (editor) {
        editor->End();
    }
}
