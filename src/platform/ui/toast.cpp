/*
 * Shows one message panel, built on first use and then reused. Show finds or makes the toast,
 * Display fills in the text and starts the countdown, and Update hides the panel when the time
 * runs out.
 */
#include "platform/ui/toast.h"

#include "platform/core/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr const char* kToastName = "Toast";
constexpr int kToastSortingOrder = 1000; // above every other canvas
constexpr Vec2 kPanelSize{560, 64};
constexpr float kBottomMargin = 90;
constexpr Color kPanelColor{20, 22, 28, 215};
constexpr float kFontSize = 26;

} // namespace

Toast& Toast::Make(Engine& engine) {
    SceneObject& root = engine.activeScene().CreateObject(kToastName);
    root.AddComponent<Canvas>().sortingOrder = kToastSortingOrder;
    Toast& toast = root.AddComponent<Toast>();
    SceneObject& panel = root.AddChild("Panel");
    auto& rect = panel.AddComponent<RectTransform>();
    // Anchor and pivot both sit at the bottom centre, so the panel stays centred with its lower
    // edge 90 canvas units up at any screen size.
    rect.anchorMin = rect.anchorMax = {0.5f, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, kBottomMargin};
    rect.sizeDelta = kPanelSize;
    auto& image = panel.AddComponent<Image>();
    image.color = kPanelColor;
    // Half the height of 64 gives a radius of 32, so the ends are half circles.
    image.cornerRadius = kPanelSize.y * 0.5f;
    image.raycastTarget = false;
    SceneObject& label = panel.AddChild("Message");
    auto& labelRect = label.AddComponent<RectTransform>();
    labelRect.anchorMin = {0, 0};
    labelRect.anchorMax = {1, 1};
    labelRect.sizeDelta = {};
    label.AddComponent<Text>().fontSize = kFontSize;
    return toast;
}

Toast& Toast::Show(Engine& engine, std::string_view message, float seconds) {
    Toast* toast = nullptr;
    engine.FindAny([&toast](SceneObject& o) {
        toast = o.name == kToastName ? o.GetComponent<Toast>() : nullptr;
        return toast != nullptr;
    });
    if (toast == nullptr) {
        toast = &Make(engine);
    }
    toast->Display(message, seconds);
    return *toast;
}

void Toast::Display(std::string_view message, float seconds) {
    message_ = message;
    remaining_ = seconds;
    // Relies on the order in Make: the panel is the root's first child and the label the panel's
    // first.
    SceneObject& panel = gameObject().Child(0);
    panel.Child(0).GetComponent<Text>()->text = message_;
    panel.SetActive(true);
}

void Toast::Update() {
    if (remaining_ <= 0) {
        return;
    }
    remaining_ -= time().unscaledDeltaTime;
    if (remaining_ <= 0) {
        // Only the panel is hidden; the root is left as it is, ready for the next message.
        gameObject().Child(0).SetActive(false);
    }
}

} // namespace engine
