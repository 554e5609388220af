/*
 * Drives a horizontally snapping list with swipes, button presses and direct calls, then checks
 * where it comes to rest and what it reports. A choice of panel takes effect at once in
 * CurrentPanel and the selection events, while Position and the content follow over later frames,
 * so tests check the choice before Settle and the position after it. Table cases share one list
 * and start with a jump that undoes the case before. A subclass of the list covers the hooks for
 * its start and for panel changes.
 */
#include "scroll_list_fixture.h"

#include <string>
#include <vector>

namespace {

using engine::Vec2;

class ScrollSnapTest : public ScrollListFixture {
protected:
    // The content slides left as the list advances, so panel 2 rests at -2 * kWidth. The lookup
    // goes through the canvas by name without null checks, so BuildList has to come first.
    float ContentX() {
        return canvasObject->FindChild("Cars")
            ->FindChild("Content")
            ->GetComponent<engine::RectTransform>()
            ->anchoredPosition.x;
    }
    const Vec2 listArea{900, 420}; // on the list, beside the first panel
};

TEST_F(ScrollSnapTest, ASlowDragSettlesOnTheNearestPanel) {
    struct Case {
        const char* name;
        float dx;
        int panel;
        std::vector<int> selected;
    };
    // The two left drags stand on either side of half a panel, and -700 and -500 must be chosen
    // again if kWidth changes much. The right drag pulls away from the list's start, where there
    // is no panel to settle on.
    const Case cases[] = {
        {"more than half a panel to the left: the next panel", -700, 1, {1}},
        {"less than half a panel: back where it was", -500, 0, {}},
        {"past the first panel: back to it", 700, 0, {}},
    };
    auto& list = BuildList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.JumpToPanel(0);
        // Cleared after the jump, so that only reports caused by the swipe are compared. An empty
        // expectation means that falling back to the same panel reports nothing.
        selected.clear();
        // The last argument makes the drag slow: -700 over 1.0 ends on panel 1 here, while the
        // same distance over 0.1 ends on panel 2 in the fling test.
        Swipe(listArea, c.dx, 1.0);
        EXPECT_EQ(list.CurrentPanel(), c.panel);
        Settle();
        EXPECT_EQ(list.Position(), static_cast<float>(c.panel));
        EXPECT_EQ(ContentX(), -kWidth * static_cast<float>(c.panel));
        EXPECT_EQ(selected, c.selected);
    }
}

TEST_F(ScrollSnapTest, AQuickSwipeFlingsOnWithInertia) {
    struct Case {
        const char* name;
        int from;
        float dx;
        int panel;
    };
    // Distance alone would not move these: -150 is well short of the -500 that falls back in a
    // slow drag, so the speed at release must count. From panel 2, -1200 is held at panel 3, the
    // last one.
    const Case cases[] = {
        {"a short flick goes on to the next panel", 0, -150, 1},
        {"a short flick back goes to the previous one", 2, 150, 1},
        {"a strong one carries past the next", 0, -700, 2},
        {"not past the last panel", 2, -1200, 3},
    };
    auto& list = BuildList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.JumpToPanel(c.from);
        selected.clear();
        Swipe(listArea, c.dx, 0.1);
        // The report comes with the release and names only the final target: the strong swipe from
        // 0 gives {2}, with no entry for panel 1 on the way.
        EXPECT_EQ(selected, std::vector<int>{c.panel});
        const float released = list.Position();
        h.Frames(1);
        // It goes on moving the way it was flung.
        EXPECT_EQ(list.Position() > released, c.dx < 0);
        Settle();
        EXPECT_EQ(list.Position(), static_cast<float>(c.panel));
        EXPECT_TRUE(list.IsSettled());
    }
}

TEST_F(ScrollSnapTest, PreviousAndNextStepThroughAndGoGreyAtTheEnds) {
    auto& list = BuildList();
    EXPECT_FALSE(previous->interactable);
    EXPECT_TRUE(next->interactable);
    // The loop presses more often than there are panels left, so the last presses land on a
    // disabled button. One frame passes between presses, too short to settle, so a step must count
    // from the chosen panel and not from the moving position.
    for (int i = 0; i < kPanels + 1; ++i) {
        ui.Invalidate();
        ui.pointers().Down(1, Centre("Next"));
        ui.pointers().Up(1, Centre("Next"));
        h.Frames(1);
    }
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3})); // the grey button clicks no more
    EXPECT_TRUE(previous->interactable);
    EXPECT_FALSE(next->interactable);
    Settle();
    EXPECT_EQ(list.Position(), 3.0f);
    list.PreviousPanel();
    EXPECT_EQ(list.CurrentPanel(), 2);
    EXPECT_TRUE(next->interactable);
    list.GoToPanel(-4); // clamped to the first
    EXPECT_EQ(selected, (std::vector<int>{1, 2, 3, 2, 0}));
    h.RunRealSeconds(0.1);
    EXPECT_GT(list.Position(), 0.0f); // animated, not there at once
    Settle();
    EXPECT_EQ(list.Position(), 0.0f);
    EXPECT_FALSE(previous->interactable);
}

TEST_F(ScrollSnapTest, ADragFromAButtonMovesTheListAndDoesNotClickIt) {
    struct Case {
        const char* name;
        float dx;
        int clicks;
        int panel;
    };
    // Between 8 and 700 lies the distance at which a press turns into a drag. A press that became
    // a drag must also let go of the button, which is why isPressed is checked in each case.
    const Case cases[] = {
        {"a tap clicks", 0, 1, 0},
        {"a small wobble still clicks", 8, 1, 0},
        {"a drag moves the list instead", -700, 0, 1},
    };
    auto& list = BuildList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list.JumpToPanel(0);
        playClicks = 0;
        Swipe(Centre("Play 0"), c.dx, 1.0);
        EXPECT_FALSE(play->isPressed());
        EXPECT_EQ(playClicks, c.clicks);
        EXPECT_EQ(list.CurrentPanel(), c.panel);
    }
}

// Keeps the panel in a static so that a value can be set before the list exists; BuildList creates
// and starts the list in one go. The jump in OnListStarted passes through OnPanelChanged as well,
// so opening on panel 2 already logs "changed 2".
class RememberingList : public engine::ScrollSnap {
public:
    static inline int stored = 2;
    std::vector<std::string> log;

protected:
    void OnListStarted() override { JumpToPanel(stored); }
    void OnPanelChanged(int index) override {
        stored = index;
        log.push_back("changed " + std::to_string(index));
    }
};

TEST_F(ScrollSnapTest, AKindOfListOpensOnTheStoredPanelAndStoresEveryChange) {
    RememberingList::stored = 2;
    auto& list = BuildList<RememberingList>();
    EXPECT_EQ(list.CurrentPanel(), 2);
    EXPECT_EQ(list.Position(), 2.0f);
    EXPECT_EQ(ContentX(), -2 * kWidth); // placed before anything was drawn
    EXPECT_EQ(Centre("Panel 2").x, 640.0f);
    // Attached after the opening jump, so the log has no "selected 2". For the next step the event
    // runs before the hook: "selected 3", then "changed 3".
    list.onPanelSelected.AddListener(
        [&list](int i) { list.log.push_back("selected " + std::to_string(i)); });
    list.NextPanel();
    EXPECT_EQ(list.log, (std::vector<std::string>{"changed 2", "selected 3", "changed 3"}));
    EXPECT_EQ(RememberingList::stored, 3);
}

TEST_F(ScrollSnapTest, ItMovesWhileTheGameIsPaused) {
    auto& list = BuildList();
    // With game time stopped, both the animated step and the settling after a drag have to run on
    // unscaled time, or Settle would leave the list between panels.
    h.engine.time().timeScale = 0;
    list.NextPanel();
    Settle();
    EXPECT_EQ(list.Position(), 1.0f);
    Swipe(listArea, -700, 1.0);
    Settle();
    EXPECT_EQ(list.Position(), 2.0f);
}

TEST_F(ScrollSnapTest, PanelsStandTheirSpacingApart) {
    auto& list = BuildList();
    list.panelSpacing = 700;
    list.JumpToPanel(1);
    // No frame runs between the new spacing and the measurements, so the UI is invalidated by hand
    // before the centres are read.
    ui.Invalidate();
    EXPECT_EQ(Centre("Panel 0").x, 640.0f - 700);
    EXPECT_EQ(Centre("Panel 1").x, 640.0f);
    EXPECT_EQ(Centre("Panel 2").x, 640.0f + 700);
}

} // namespace
