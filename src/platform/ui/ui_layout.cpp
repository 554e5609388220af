/*
 * Flattens the canvas trees into one list of elements in drawing order. Build picks and sorts the
 * outermost canvases, then Visit walks each tree in canvas units with y up and stores rectangles
 * in screen pixels with y down. Each Build replaces the list, so a pointer from Find lasts only
 * until the next one.
 */
#include "platform/ui/ui_layout.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace engine {
namespace {

// The rectangle scaled by the object's local scale about its pivot.
UiRect Scaled(const UiRect& r, Vec2 pivot, Vec2 scale) {
    // The pivot point stays put: x from 0 to 100 with pivot 0.5 and scale 2 becomes -50 to 150.
    const Vec2 p{r.min.x + r.Size().x * pivot.x, r.min.y + r.Size().y * pivot.y};
    return {{p.x + (r.min.x - p.x) * scale.x, p.y + (r.min.y - p.y) * scale.y},
            {p.x + (r.max.x - p.x) * scale.x, p.y + (r.max.y - p.y) * scale.y}};
}

// A canvas inside another is laid out as part of the outer one.
bool UnderCanvas(const SceneObject& object) {
    for (const SceneObject* p = object.parent(); p != nullptr; p = p->parent()) {
        if (p->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

} // namespace

// At scale 2 on a screen 1000 pixels high, (100, 900) becomes (50, 50).
Vec2 UiLayout::ToCanvas(Vec2 screen, float scale, float screenHeight) {
    return {screen.x / scale, (screenHeight - screen.y) / scale};
}

void UiLayout::Build(Engine& engine, Vec2 screen) {
    canvases_.clear();
    elements_.clear();
    screenHeight_ = screen.y;
    for (Canvas* canvas : Canvas::Live()) {
        if (&canvas->engine() == &engine && !UnderCanvas(canvas->gameObject())) {
            // std::sort may reorder equal entries, so the sequence number settles ties.
            canvases_.push_back({canvas, static_cast<int>(canvases_.size())});
        }
    }
    std::sort(canvases_.begin(), canvases_.end(), [](const Root& a, const Root& b) {
        return a.canvas->sortingOrder != b.canvas->sortingOrder
                   ? a.canvas->sortingOrder < b.canvas->sortingOrder
                   : a.sequence < b.sequence;
    });
    for (const Root& root : canvases_) {
        const float scale = root.canvas->ScaleFor(screen);
        Visit(root.canvas->gameObject(), {{0, 0}, {screen.x / scale, screen.y / scale}}, scale, 0);
    }
}

void UiLayout::Visit(SceneObject& object, const UiRect& parent, float scale, float rotation) {
    if (!object.activeInHierarchy()) {
        return;
    }
    UiRect rect = parent;
    Vec2 pivot{0.5f, 0.5f};
    const bool isCanvas = object.GetComponent<Canvas>() != nullptr;
    if (auto* transform = object.GetComponent<RectTransform>(); transform && !isCanvas) {
        pivot = transform->pivot;
        rect = Scaled(transform->RectIn(parent), pivot, object.localScale);
        // Turns add up down the tree. The rectangle itself stays unturned, and `rotation` is a
        // copy, so siblings are not affected.
        rotation += object.localRotation;
    }
    const Vec2 pivotAt{rect.min.x + rect.Size().x * pivot.x, rect.min.y + rect.Size().y * pivot.y};
    // The y flip swaps the edges: the canvas rectangle's top, max.y, becomes the screen
    // rectangle's min.y.
    elements_.push_back({&object,
                         {{rect.min.x * scale, screenHeight_ - rect.max.y * scale},
                          {rect.max.x * scale, screenHeight_ - rect.min.y * scale}},
                         scale,
                         rotation,
                         {pivotAt.x * scale, screenHeight_ - pivotAt.y * scale}});
    for (int i = 0; i < object.ChildCount(); ++i) {
        Visit(object.Child(i), rect, scale, rotation);
    }
}

// Gives null for an object that was inactive or outside the canvases at the last Build.
const UiElement* UiLayout::Find(const SceneObject& object) const {
    for (const UiElement& e : elements_) {
        if (e.object == &object) {
            return &e;
        }
    }
    return nullptr;
}

} // namespace engine
