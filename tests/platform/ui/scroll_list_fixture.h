#pragma once

// A UI fixture with a snapping list across the whole canvas: four panels, a "Play 0" button on
// the first panel, and "Previous" / "Next" buttons below the list.

#include "platform/ui/scroll_snap.h"

#include "ui_fixture.h"

#include <string>
#include <vector>

class ScrollListFixture : public UiFixture {
protected:
    static constexpr int kPanels = 4;
    static constexpr float kWidth = 1280; // the list's width: the panel spacing

    ScrollListFixture() { h.engine.services().Provide(&ui); }

    // Builds the list with `T` (a ScrollSnap or a kind of it) and runs its first frame.
    template <class T = engine::ScrollSnap> T& BuildList() {
        engine::SceneObject& object = canvasObject->AddChild("Cars");
        auto& rect = object.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0.5f};
        rect.anchorMax = {1, 0.5f};
        rect.sizeDelta = {0, 400};
        object.AddComponent<engine::Image>();
        engine::SceneObject& content = object.AddChild("Content");
        content.AddComponent<engine::RectTransform>();
        T& list = object.AddComponent<T>();
        list.content = &content;
        for (int i = 0; i < kPanels; ++i) {
            list.panels.emplace_back(
                &Place("Panel " + std::to_string(i), {0.5f, 0.5f}, {}, {600, 300}, &content));
        }
        engine::SceneObject* first = list.panels[0].get();
        play = &Place("Play 0", {0.5f, 0.5f}, {0, -80}, {200, 80}, first)
                    .AddComponent<engine::Button>();
        play->onClick.AddListener([this] { ++playClicks; });
        previous = &AddButton("Previous", {0, 0}, {40, 40}, {120, 120});
        next = &AddButton("Next", {1, 0}, {-160, 40}, {120, 120});
        list.previousButton = previous;
        list.nextButton = next;
        list.onPanelSelected.AddListener([this](int i) { selected.push_back(i); });
        h.Frames(1);
        return list;
    }

    // A finger from `from` (screen pixels) moved by `dx` over `seconds`, a step each frame.
    void Swipe(engine::Vec2 from, float dx, double seconds) {
        constexpr engine::PointerId kFinger = 5;
        const int frames = static_cast<int>(seconds / engine::SimulatedClock::kFrame + 0.5);
        ui.Invalidate();
        ui.pointers().Down(kFinger, from);
        for (int i = 1; i <= frames; ++i) {
            h.Frames(1);
            ui.Invalidate();
            ui.pointers().Move(kFinger, from + engine::Vec2{dx * i / frames, 0});
        }
        ui.pointers().Up(kFinger, from + engine::Vec2{dx, 0});
    }
    void Settle() { h.RunRealSeconds(2); }

    engine::Button* play = nullptr;
    engine::Button* previous = nullptr;
    engine::Button* next = nullptr;
    int playClicks = 0;
    std::vector<int> selected;
};
