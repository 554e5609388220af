/*
 * Base for UI tests: the constructor registers the UI system and creates the canvas, so a test
 * body can place controls at once. AddButton builds on Place, and Centre finds a control again by
 * the name given there.
 */
#pragma once

// A headless engine with the UI system and one canvas, and helpers to place controls on it.

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_system.h"

#include "support/headless.h"

#include <gtest/gtest.h>

#include <string>

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        h.engine.AddSystem(ui);
        canvasObject = &h.engine.activeScene().CreateObject("Canvas");
        canvasObject->AddComponent<engine::Canvas>();
    }

    // A control anchored at `anchor` (0..1 of the canvas), its pivot there too.
    engine::SceneObject& Place(const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                               engine::Vec2 size, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = (parent ? *parent : *canvasObject).AddChild(name);
        auto& rect = o.AddComponent<engine::RectTransform>();
        // With one value for both anchors and the pivot, {0.5, 0.5} puts the control's middle at
        // position from the parent's middle.
        rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
        o.AddComponent<engine::Image>();
        return o;
    }
    engine::Button& AddButton(const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                              engine::Vec2 size) {
        return Place(name, anchor, position, size).AddComponent<engine::Button>();
    }
    engine::Vec2 Centre(const std::string& name) {
        engine::Vec2 at;
        // An unknown name fails the test but does not stop it; the name is printed to tell which
        // lookup failed.
        EXPECT_TRUE(ui.CentreOf(name, at)) << name;
        return at;
    }

    // Must stay above ui, which is constructed from h.engine.
    testing_support::HeadlessEngine h;
    engine::UiSystem ui{h.engine};
    engine::SceneObject* canvasObject = nullptr;
};
