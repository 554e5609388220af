#pragma once

// The UI's part of the frame: the layout of every canvas for the current screen size and
// the routing of pointers to controls. It draws nothing (the canvas renderer does), so it
// runs the same with or without a window.

#include "platform/core/system.h"
#include "platform/ui/pointer_router.h"
#include "platform/ui/ui_layout.h"

#include <array>
#include <string_view>

namespace engine {

class Component;
class Engine;
class SceneObject;

class UiSystem : public System {
public:
    explicit UiSystem(Engine& engine) : engine_(engine) {}

    void SetScreenSize(Vec2 pixels);
    Vec2 screenSize() const { return screen_; }
    // The layout as the objects stand now.
    const UiLayout& layout();
    void Invalidate() { dirty_ = true; }
    PointerRouter& pointers() { return router_; }
    // Every label's font size is drawn this many times larger (a player's large text), as far
    // as the label's box holds it; 1 draws them as they are.
    float textScale = 1;
    Engine& engine() const { return engine_; }

    // The control (button, toggle, slider, drag target) a pointer at `screen` lands on, if any: the
    // top raycast target there, or the nearest control above it in the tree.
    Component* ControlAt(Vec2 screen);
    // Whether a canvas sorted above the root canvas `canvas` takes pointers at `screen`: an
    // ad or a form laid over the whole of it.
    bool CoveredAbove(const SceneObject& canvas, Vec2 screen);
    // The centre of an active object's rectangle, by the object's name.
    bool CentreOf(std::string_view name, Vec2& screen);
    // A virtual pointer (a key, a pad button, a script) pressing a control by name, through
    // the same routing as a finger at the control's centre; `travel` negative, a full press.
    bool PressNamed(PointerId pointer, std::string_view name, float travel = -1);
    void ReleaseVirtual(PointerId pointer);

    void OnFrameBegin() override { dirty_ = true; }

private:
    Engine& engine_;
    Vec2 screen_{1280, 720};
    UiLayout layout_;
    PointerRouter router_{*this};
    bool dirty_ = true;
    struct VirtualPointer {
        PointerId pointer;
        Vec2 at;
    };
    std::array<VirtualPointer, PointerRouter::kMaxPointers> virtual_{};
    int virtualCount_ = 0;
};

} // namespace engine
