#pragma once

// Where every active UI object is on the screen this frame, in drawing order: canvases by
// sorting order (equal orders: the one enabled first below), each tree parents before children.
// Rectangles are in screen pixels with y down. Works without a window, so scene tests can press
// buttons.

#include "platform/ui/rect_transform.h"

#include <vector>

namespace engine {

class Engine;
class SceneObject;
class Canvas;

struct UiElement {
    SceneObject* object;
    UiRect rect;    // screen pixels, y down
    float scale;    // screen pixels per canvas unit
    float rotation; // degrees, counter-clockwise, about `pivot`
    Vec2 pivot;     // screen pixels
};

class UiLayout {
public:
    void Build(Engine& engine, Vec2 screenPixels);
    const std::vector<UiElement>& elements() const { return elements_; }
    const UiElement* Find(const SceneObject& object) const;
    // Screen pixels (y down) to the canvas units of an element's canvas (y up), and back.
    static Vec2 ToCanvas(Vec2 screen, float scale, float screenHeight);

private:
    struct Root {
        Canvas* canvas;
        int sequence;
    };
    void Visit(SceneObject& object, const UiRect& parent, float scale, float rotation);

    std::vector<Root> canvases_;
    std::vector<UiElement> elements_;
    float screenHeight_ = 0;
};

} // namespace engine
