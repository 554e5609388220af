/*
 * Checks the rectangles the UI layout gives to controls, in screen pixels with y running down. One
 * test lays the same corner control out on several screens, the other follows anchors from a
 * parent to its child. Both place objects through the fixture and look the results up in the
 * layout.
 */
#include "ui_fixture.h"

namespace {

struct ScreenCase {
    engine::Vec2 screen;
    float match;
    float scale;
    engine::UiRect gas; // a 150×230 control 40 units in from the bottom-right corner
};

TEST_F(UiFixture, CanvasScalesTheReferenceLayoutToEveryScreen) {
    Place("Gas", {1, 0}, {-40, 40}, {150, 230});
    // Match 1 scales by height, 1080 / 720 = 1.5, and match 0 by width, 2400 / 1280 = 1.875. In
    // the second case the right edge is 1920 - 40 * 1.5 = 1860 and the left one 1860 - 150 * 1.5 =
    // 1635.
    const ScreenCase cases[] = {
        {{1280, 720}, 1, 1, {{1090, 450}, {1240, 680}}},
        {{1920, 1080}, 1, 1.5f, {{1635, 675}, {1860, 1020}}},
        // A wide phone: same height scale, a wider canvas, the pedal stays in its corner.
        {{2400, 1080}, 1, 1.5f, {{2115, 675}, {2340, 1020}}},
        // Matching the width instead shrinks everything on the wide phone.
        {{2400, 1080}, 0, 1.875f, {{2043.75f, 573.75f}, {2325, 1005}}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.screen.x << "x" << c.screen.y << " match " << c.match);
        canvasObject->GetComponent<engine::Canvas>()->matchWidthOrHeight = c.match;
        ui.SetScreenSize(c.screen);
        ui.Invalidate();
        const engine::UiElement* gas = ui.layout().Find(*canvasObject->FindChild("Gas"));
        ASSERT_NE(gas, nullptr);
        EXPECT_NEAR(gas->scale, c.scale, 1e-4);
        EXPECT_NEAR(gas->rect.min.x, c.gas.min.x, 0.01);
        EXPECT_NEAR(gas->rect.min.y, c.gas.min.y, 0.01);
        EXPECT_NEAR(gas->rect.max.x, c.gas.max.x, 0.01);
        EXPECT_NEAR(gas->rect.max.y, c.gas.max.y, 0.01);
    }
}

TEST_F(UiFixture, StretchedChildrenFollowTheirParentAndInactiveOnesAreLeftOut) {
    engine::SceneObject& panel = Place("Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
    engine::SceneObject& fill = panel.AddChild("Fill");
    auto& rect = fill.AddComponent<engine::RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0.25f, 1};
    rect.sizeDelta = {-10, -10};
    engine::SceneObject& hidden = Place("Hidden", {0, 0}, {}, {10, 10}, &panel);
    hidden.SetActive(false);
    const engine::UiElement* e = ui.layout().Find(fill);
    ASSERT_NE(e, nullptr);
    // The panel spans x 440 to 840, and its first quarter 440 to 540. The size delta of -10 takes
    // 5 off each side.
    EXPECT_FLOAT_EQ(e->rect.min.x, 445);
    EXPECT_FLOAT_EQ(e->rect.max.x, 535);
    EXPECT_FLOAT_EQ(e->rect.min.y, 265);
    EXPECT_FLOAT_EQ(e->rect.max.y, 455);
    EXPECT_EQ(ui.layout().Find(hidden), nullptr);
}

} // namespace
