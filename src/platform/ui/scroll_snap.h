#pragma once

// A horizontal list of panels that snaps: a finger or the mouse drags it (also from a panel's
// buttons, which then let go without a click), a quick swipe flings it on with inertia, and on
// release it settles on the nearest panel, or on the next one in the direction of a fling.
// Previous and next buttons step through the panels and go grey at the ends. It moves in real
// time, so it works while the game is paused.
//
// The list's object is the visible window; `content` is its child and holds the panels, which
// the list places side by side, `panelSpacing` apart. The list's object or its panels need a
// picture that takes pointers for a finger to grab them.
//
// `onPanelSelected` tells where the list is sent: by every GoToPanel, JumpToPanel,
// NextPanel and PreviousPanel (the buttons' too), and by a release that settles on another
// panel than before. The list's own placement on `startPanel` when it starts is not announced.

#include "platform/core/component.h"
#include "platform/core/event.h"
#include "platform/ui/button.h"
#include "platform/ui/drag_target.h"

#include <array>
#include <optional>
#include <vector>

namespace engine {

class SceneObject;

class ScrollSnap : public Component, public DragTarget {
public:
    std::vector<Ref<SceneObject>> panels; // in order, children of `content`
    Ref<SceneObject> content;             // moved horizontally by the list
    float panelSpacing = 0;               // canvas units between panel centres; 0: the list's width
    Ref<Button> previousButton, nextButton; // optional; the list wires their clicks
    int startPanel = 0;
    Event<int> onPanelSelected;

    void GoToPanel(int index); // animated; clamps to the panels
    void JumpToPanel(int index);
    void NextPanel() { GoToPanel(target_ + 1); }
    void PreviousPanel() { GoToPanel(target_ - 1); }
    int CurrentPanel() const { return target_; } // the panel the list is on or is going to
    // Where the list stands, in panels: 1.5 is half way from the second to the third.
    float Position() const { return position_; }
    bool IsSettled() const { return !pointer_ && !moving_; }

protected:
    virtual void OnListStarted() {}                            // before the first placement
    virtual void OnPanelChanged([[maybe_unused]] int index) {} // after onPanelSelected

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void PointerDown(PointerId pointer, Vec2 canvas) override;
    void PointerMove(PointerId pointer, Vec2 canvas) override;
    void PointerUp(PointerId pointer, Vec2 canvas) override;
    bool TakesOver(Vec2 moved) const override;

private:
    struct Sample {
        double time = 0;
        float x = 0;
    };

    int LastPanel() const { return static_cast<int>(panels.size()) - 1; }
    float Spacing() const;
    void Send(int index);
    void Settle(float seconds);
    void Release(float x);
    float SwipeSpeed() const; // canvas units per second, + to the right
    void Record(float x);
    void Place();
    void Wire(Button* button, void (ScrollSnap::*step)());
    void UpdateButtons();

    float position_ = 0; // in panels
    float velocity_ = 0; // panels per second
    int target_ = 0;
    bool moving_ = false;
    std::optional<PointerId> pointer_; // the pointer dragging the list
    float grabX_ = 0;
    float grabPosition_ = 0;
    std::array<Sample, 16> samples_{};
    size_t sampleCount_ = 0;
};

} // namespace engine
