#include "platform/ui/focus_navigator.h"

#include "platform/core/engine.h"
#include "platform/input/control_bindings.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Apart from fingers, the mouse, the keys' and the scripts' pointers.
constexpr PointerId kNavigatorPointer = -3000000;
// Above every canvas of a scene.
constexpr int kRingSortingOrder = 1 << 20;
// A control counts as lying in the pressed direction when its centre is further that way
// than this share of the focused control's size; it keeps a row's slight steps out of Up and
// Down.
constexpr float kLeastStep = 0.25f;
// Sideways distance counts this much more than distance in the pressed direction.
constexpr float kSidewaysWeight = 2;
// A focused slider moves by this share of its range per key.
constexpr float kSliderStep = 0.1f;

// Buttons, toggles and sliders can take focus; for other components this is false, which is how
// Targets filters out images and text.
bool Accepts(Component& control) {
    if (auto* button = dynamic_cast<Button*>(&control)) {
        return button->Accepts();
    }
    if (auto* toggle = dynamic_cast<Toggle*>(&control)) {
        return toggle->Accepts();
    }
    auto* slider = dynamic_cast<Slider*>(&control);
    return slider != nullptr && slider->Accepts();
}

// The nearest canvas of the control decides whether the keys may step onto it.
bool KeysReach(SceneObject& object) {
    for (SceneObject* at = &object; at != nullptr; at = at->parent()) {
        if (const auto* canvas = at->GetComponent<Canvas>()) {
            return canvas->keyNavigation;
        }
    }
    return true;
}

struct Direction {
    Key key;
    PadInput pad;
    Vec2 step; // screen pixels, y down
};

constexpr Direction kDirections[] = {
    {Key::Right, PadInput::DpadRight, {1, 0}},
    {Key::Left, PadInput::DpadLeft, {-1, 0}},
    {Key::Down, PadInput::DpadDown, {0, 1}},
    {Key::Up, PadInput::DpadUp, {0, -1}},
};

// Pressed this frame, and not taken by a binding of the scene's controls.
bool Pressed(const Input& input, const ControlBindings* bindings, Key key, PadInput pad) {
    // Key and pad are judged apart, so a binding that takes the key leaves the pad button working.
    const bool byKey = input.GetKeyDown(key) && !(bindings && bindings->PressedControl(key));
    const bool byPad = input.GetPadDown(pad) && !(bindings && bindings->PressedControl(pad));
    return byKey || byPad;
}

} // namespace

void FocusNavigator::Start() {
    MakeRing();
}

void FocusNavigator::MakeRing() {
    SceneObject& root = engine().activeScene().CreateObject("Focus Ring Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    // Copying this object's canvas settings gives the ring the same scale, so its margin and width
    // are in the same units as that canvas.
    if (const Canvas* own = GetComponent<Canvas>()) {
        canvas.referenceResolution = own->referenceResolution;
        canvas.matchWidthOrHeight = own->matchWidthOrHeight;
    }
    canvas.sortingOrder = kRingSortingOrder;
    SceneObject& ring = root.AddChild("Focus Ring");
    auto& rect = ring.AddComponent<RectTransform>();
    // With anchors and pivot at zero, anchoredPosition is the ring's lower left corner counted
    // from the canvas's, as PlaceRing computes it.
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    Image& image = ring.AddComponent<Image>();
    // The ring lies above the controls, so it must not take the hit at a control's centre that
    // Reachable relies on.
    image.raycastTarget = false;
    image.fillCenter = false;
    ring.SetActive(false);
    ringRoot_ = &root;
    ringCanvas_ = &canvas;
    ring_ = &image;
}

bool FocusNavigator::Reachable(Component& control, UiRect* rect) const {
    return Accepts(control) && InPlace(control, rect);
}

// Shown, switched on and uncovered, whether or not it takes a press now.
bool FocusNavigator::InPlace(Component& control, UiRect* rect) const {
    if (!control.isActiveAndEnabled()) {
        return false;
    }
    const UiElement* e = ui_->layout().Find(control.gameObject());
    if (e == nullptr) {
        return false;
    }
    const Vec2 centre = e->rect.Centre();
    const Vec2 screen = ui_->screenSize();
    if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y ||
        ui_->ControlAt(centre) != &control) {
        return false;
    }
    if (rect != nullptr) {
        *rect = e->rect;
    }
    return true;
}

void FocusNavigator::Targets(std::vector<Target>& out) const {
    out.clear();
    for (const UiElement& e : ui_->layout().elements()) {
        if (!KeysReach(*e.object)) {
            continue;
        }
        for (int i = 0; i < e.object->ComponentCount(); ++i) {
            Component& c = e.object->ComponentAt(i);
            if (Reachable(c)) {
                out.push_back({&c, e.rect});
            }
        }
    }
}

// `firstFocus` when it can be reached, else the leftmost control of the top row.
Component* FocusNavigator::DefaultFocus() const {
    if (Button* first = firstFocus.get(); first && Reachable(*first)) {
        return first;
    }
    std::vector<Target> targets;
    Targets(targets);
    const auto top = std::min_element(targets.begin(), targets.end(), [](auto& a, auto& b) {
        return a.rect.Centre().y < b.rect.Centre().y;
    });
    if (top == targets.end()) {
        return nullptr;
    }
    // The top row is every control whose centre is no lower than the topmost one's bottom edge. If
    // that one spans y 20 to 60, a centre at 55 is in the row and one at 70 is not. The topmost
    // control always passes, so `best` is set.
    const float rowBottom = top->rect.max.y;
    const Target* best = nullptr;
    for (const Target& t : targets) {
        if (t.rect.Centre().y <= rowBottom &&
            (best == nullptr || t.rect.Centre().x < best->rect.Centre().x)) {
            best = &t;
        }
    }
    return best->control;
}

// A control that greys out under the focus keeps it until the focus moves on, so a key held
// on an arrow at the end of its list does not land on another control and press that.
void FocusNavigator::KeepFocus() {
    ui_->Invalidate();
    if (!focused_ || !InPlace(*focused_)) {
        focused_ = DefaultFocus();
    }
}

void FocusNavigator::Update() {
    ui_ = engine().services().Find<UiSystem>();
    const auto* input = engine().services().Find<Input>();
    if (ui_ == nullptr || input == nullptr) {
        return;
    }
    const auto* bindings = engine().services().Find<ControlBindings>();
    const bool lift = input->GetKeyUp(Key::Return) || input->GetPadUp(PadInput::A);
    // Back is for what lies on top: not for this menu while an ad or a form covers it.
    if (Pressed(*input, bindings, Key::Escape, PadInput::B) &&
        !ui_->CoveredAbove(gameObject(), ui_->screenSize() * 0.5f)) {
        onBack.Invoke();
    }
    for (const Direction& d : kDirections) {
        if (Pressed(*input, bindings, d.key, d.pad)) {
            KeepFocus();
            if (d.step.y != 0 || !StepSlider(d.step.x)) {
                Move(d.step);
            }
        }
    }
    if (Pressed(*input, bindings, Key::Return, PadInput::A)) {
        KeepFocus();
        Press();
    }
    if (lift) {
        Lift();
    }
}

void FocusNavigator::Move(Vec2 direction) {
    UiRect from;
    if (!focused_ || !InPlace(*focused_, &from)) {
        return;
    }
    const Vec2 size = from.Size();
    const float leastStep = kLeastStep * std::abs(Dot(size, direction));
    std::vector<Target> targets;
    Targets(targets);
    float bestScore = std::numeric_limits<float>::max();
    for (const Target& t : targets) {
        const Vec2 d = t.rect.Centre() - from.Centre();
        const float along = Dot(d, direction);
        if (t.control == focused_.get() || along <= leastStep) {
            continue;
        }
        const float score = along + kSidewaysWeight * std::abs(Cross(direction, d));
        if (score < bestScore) {
            bestScore = score;
            focused_ = t.control;
        }
    }
}

bool FocusNavigator::StepSlider(float direction) {
    auto* slider = dynamic_cast<Slider*>(focused_.get());
    if (slider == nullptr) {
        return false;
    }
    // A range of 0 to 50 moves by 5 a key; whole-number sliders move by 1 whatever their range.
    const float step =
        slider->wholeNumbers ? 1 : (slider->maxValue - slider->minValue) * kSliderStep;
    slider->SetValue(slider->value() + direction * step);
    return true;
}

void FocusNavigator::Press() {
    UiRect rect;
    // One press at a time: a pad button pressed while Return is held sends no second Down for the
    // same pointer.
    if (pressing_ || !focused_ || !Reachable(*focused_, &rect)) {
        return;
    }
    pressing_ = true;
    // Kept for Lift, so Up comes at the point of Down even if the focus or the control has moved
    // meanwhile.
    pressedAt_ = rect.Centre();
    ui_->pointers().Down(kNavigatorPointer, pressedAt_);
}

void FocusNavigator::Lift() {
    if (pressing_ && ui_ != nullptr) {
        // Cleared before Up, because a listener that disables this component comes back here
        // through OnDisable and would send Up twice.
        pressing_ = false;
        ui_->pointers().Up(kNavigatorPointer, pressedAt_);
    }
}

void FocusNavigator::LateUpdate() {
    ui_ = engine().services().Find<UiSystem>();
    if (ui_ != nullptr) {
        KeepFocus();
        PlaceRing();
    }
}

void FocusNavigator::PlaceRing() {
    Image* ring = ring_.get();
    Canvas* canvas = ringCanvas_.get();
    UiRect rect;
    if (ring == nullptr || canvas == nullptr) {
        return;
    }
    const bool shown = focused_ && InPlace(*focused_, &rect);
    ring->gameObject().SetActive(shown);
    if (!shown) {
        return;
    }
    const float scale = canvas->ScaleFor(ui_->screenSize());
    const float height = ui_->screenSize().y;
    auto* place = ring->GetComponent<RectTransform>();
    place->anchoredPosition = {rect.min.x / scale - ringMargin,
                               (height - rect.max.y) / scale - ringMargin};
    place->sizeDelta = {rect.Size().x / scale + 2 * ringMargin,
                        rect.Size().y / scale + 2 * ringMargin};
    ring->color = focusColor;
    ring->outlineColor = focusColor;
    ring->outlineWidth = ringWidth;
    ring->cornerRadius = ringCornerRadius;
}

void FocusNavigator::OnDisable() {
    ui_ = engine().services().Find<UiSystem>();
    // Update will not see the key come up once disabled, so a held press is ended here or the
    // control would stay pressed.
    Lift();
    if (Image* ring = ring_.get()) {
        ring->gameObject().SetActive(false);
    }
}

void FocusNavigator::OnDestroy() {
    // The ring's canvas is an object of its own in the scene, not a child of this one, so it has
    // to be destroyed explicitly unless it is already gone.
    if (SceneObject* root = ringRoot_.get()) {
        engine().Destroy(*root);
    }
}

} // namespace engine
