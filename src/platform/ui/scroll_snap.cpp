#include "platform/ui/scroll_snap.h"

#include "platform/core/engine.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A finger on a button must move this far sideways (canvas units) before it drags the list.
constexpr float kDragSlop = 16;
// A release at this speed (canvas units per second) after at least this drag is a fling.
constexpr float kFlingSpeed = 800;
constexpr float kFlingDistance = 50;
// How far a fling carries past the release: its speed times this.
constexpr float kFlingCarrySeconds = 0.3f;
// Only the last moments of a drag count for its speed.
constexpr double kSpeedWindowSeconds = 0.1;
// Dragged past either end, the list follows the finger this much.
constexpr float kEdgeResistance = 0.3f;
// The snap is a critically damped spring of this rate (per second): about 0.4 s to settle.
constexpr float kSnapRate = 14;
// Closer than this (canvas units, and units per second) the list is on its panel.
constexpr float kSettledDistance = 0.5f;
constexpr float kSettledSpeed = 5;

RectTransform* RectOf(SceneObject* object) {
    return object != nullptr ? object->GetComponent<RectTransform>() : nullptr;
}

} // namespace

void ScrollSnap::Start() {
    if (RectTransform* rect = RectOf(content.get())) {
        rect->anchorMin.x = 0;
        rect->anchorMax.x = 1;
        rect->pivot.x = 0.5f;
        rect->sizeDelta.x = 0;
    }
    Wire(previousButton.get(), &ScrollSnap::PreviousPanel);
    Wire(nextButton.get(), &ScrollSnap::NextPanel);
    target_ = std::clamp(startPanel, 0, std::max(LastPanel(), 0));
    position_ = static_cast<float>(target_);
    UpdateButtons();
    OnListStarted();
    Place();
}

void ScrollSnap::Wire(Button* button, void (ScrollSnap::*step)()) {
    if (button == nullptr) {
        return;
    }
    button->onClick.AddListener([self = Ref<ScrollSnap>(this), step] {
        if (self) {
            (self.get()->*step)();
        }
    });
}

void ScrollSnap::GoToPanel(int index) {
    if (panels.empty()) {
        return;
    }
    pointer_.reset();
    moving_ = true;
    Send(index);
}

void ScrollSnap::JumpToPanel(int index) {
    if (panels.empty()) {
        return;
    }
    pointer_.reset();
    moving_ = false;
    velocity_ = 0;
    Send(index);
    position_ = static_cast<float>(target_);
    Place();
}

void ScrollSnap::Send(int index) {
    target_ = std::clamp(index, 0, LastPanel());
    UpdateButtons();
    onPanelSelected.Invoke(target_);
    OnPanelChanged(target_);
}

void ScrollSnap::UpdateButtons() {
    if (Button* previous = previousButton.get()) {
        previous->interactable = target_ > 0;
    }
    if (Button* next = nextButton.get()) {
        next->interactable = target_ < LastPanel();
    }
}

float ScrollSnap::Spacing() const {
    if (panelSpacing > 0) {
        return panelSpacing;
    }
    if (UiSystem* ui = engine().services().Find<UiSystem>()) {
        if (const UiElement* e = ui->layout().Find(gameObject())) {
            return std::max(e->rect.Size().x / e->scale, 1.0f);
        }
    }
    const RectTransform* rect = RectOf(&gameObject());
    return rect != nullptr ? std::max(rect->sizeDelta.x, 1.0f) : 1.0f;
}

void ScrollSnap::Update() {
    if (moving_ && !pointer_) {
        Settle(time().unscaledDeltaTime);
    }
    Place();
}

// One step of the spring toward the target panel, exact for any step length. A list that
// already runs toward the panel faster than the spring would bring it is slowed to that speed,
// so it never overshoots.
void ScrollSnap::Settle(float seconds) {
    const float offset = position_ - static_cast<float>(target_);
    float speed = velocity_;
    if (speed * offset < 0 && std::abs(speed) > kSnapRate * std::abs(offset)) {
        speed = -kSnapRate * offset;
    }
    const float b = speed + kSnapRate * offset;
    const float decay = std::exp(-kSnapRate * seconds);
    position_ = static_cast<float>(target_) + (offset + b * seconds) * decay;
    velocity_ = (speed - kSnapRate * b * seconds) * decay;
    const float spacing = Spacing();
    if (std::abs(position_ - static_cast<float>(target_)) * spacing < kSettledDistance &&
        std::abs(velocity_) * spacing < kSettledSpeed) {
        position_ = static_cast<float>(target_);
        velocity_ = 0;
        moving_ = false;
    }
}

void ScrollSnap::Place() {
    const float spacing = Spacing();
    if (RectTransform* rect = RectOf(content.get())) {
        rect->anchoredPosition.x = -position_ * spacing;
    }
    for (size_t i = 0; i < panels.size(); ++i) {
        if (RectTransform* rect = RectOf(panels[i].get())) {
            rect->anchorMin.x = rect->anchorMax.x = rect->pivot.x = 0.5f;
            rect->anchoredPosition.x = static_cast<float>(i) * spacing;
        }
    }
    if (UiSystem* ui = engine().services().Find<UiSystem>()) {
        ui->Invalidate();
    }
}

void ScrollSnap::OnDisable() {
    if (pointer_) {
        pointer_.reset();
        moving_ = true; // settles when it comes back
    }
}

bool ScrollSnap::TakesOver(Vec2 moved) const {
    return std::abs(moved.x) > kDragSlop && std::abs(moved.x) > std::abs(moved.y);
}

void ScrollSnap::PointerDown(PointerId pointer, Vec2 canvas) {
    if (pointer_ || panels.empty()) {
        return; // one finger drags the list at a time
    }
    pointer_ = pointer;
    grabX_ = canvas.x;
    grabPosition_ = position_;
    velocity_ = 0;
    sampleCount_ = 0;
    Record(canvas.x);
}

void ScrollSnap::PointerMove(PointerId pointer, Vec2 canvas) {
    if (pointer_ != pointer) {
        return;
    }
    const float wanted = grabPosition_ - (canvas.x - grabX_) / Spacing();
    const float last = static_cast<float>(LastPanel());
    if (wanted < 0) {
        position_ = wanted * kEdgeResistance;
    } else if (wanted > last) {
        position_ = last + (wanted - last) * kEdgeResistance;
    } else {
        position_ = wanted;
    }
    Record(canvas.x);
    Place();
}

void ScrollSnap::PointerUp(PointerId pointer, Vec2 canvas) {
    if (pointer_ != pointer) {
        return;
    }
    PointerMove(pointer, canvas);
    pointer_.reset();
    Release(canvas.x);
}

void ScrollSnap::Record(float x) {
    if (sampleCount_ == samples_.size()) {
        std::shift_left(samples_.begin(), samples_.end(), 1);
        --sampleCount_;
    }
    samples_[sampleCount_++] = {time().realtimeSinceStartup, x};
}

float ScrollSnap::SwipeSpeed() const {
    const Sample& newest = samples_[sampleCount_ - 1];
    const Sample* oldest = &newest;
    for (size_t i = sampleCount_; i-- > 0;) {
        if (newest.time - samples_[i].time > kSpeedWindowSeconds) {
            break;
        }
        oldest = &samples_[i];
    }
    const double span = newest.time - oldest->time;
    return span > 0 ? static_cast<float>((newest.x - oldest->x) / span) : 0.0f;
}

void ScrollSnap::Release(float x) {
    const float spacing = Spacing();
    const float swipe = SwipeSpeed();
    velocity_ = -swipe / spacing;
    int target = static_cast<int>(std::lround(position_));
    if (std::abs(swipe) >= kFlingSpeed && std::abs(x - grabX_) >= kFlingDistance) {
        const int carried =
            static_cast<int>(std::lround(position_ + velocity_ * kFlingCarrySeconds));
        target = velocity_ > 0 ? std::max(carried, static_cast<int>(std::floor(position_)) + 1)
                               : std::min(carried, static_cast<int>(std::ceil(position_)) - 1);
    }
    target = std::clamp(target, 0, LastPanel());
    moving_ = true;
    if (target != target_) {
        Send(target);
    }
}

} // namespace engine
