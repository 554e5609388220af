/*
 * Works the touch layout editor with simulated fingers and checks that the edited layout reaches
 * the store and then the race. Drag moves a control or its resize grip, Editor gives the layout
 * held by the open scene, and Stored loads what was saved for the test's screen, so the two can be
 * compared. Layout rectangles have y up while pointers and drawn rectangles have y down, which is
 * why y is flipped wherever they meet.
 */
#include "race_fixture.h"

#include "menus/touch_layout_editor.h"
#include "race/car_input.h"
#include "scenes/home/settings_panel.h"
#include "scenes/home/touch_controls_scene.h"
#include "state/controls.h"
#include "state/touch_layout.h"

#include "platform/ui/button.h"

#include <string>

namespace {

using engine::UiRect;
using engine::Vec2;
using testing_support::RaceFixture;

// The aspect is 1280 / 720 = 1.778, stored under the key number 178. The height of 720 makes one
// canvas unit one pixel, so drags need no scaling.
constexpr Vec2 kScreen{1280, 720};

class TouchLayoutEditorTest : public RaceFixture {
protected:
    TouchLayoutEditorTest() {
        h.engine.scenes().Add(std::string(scene_names::Settings), scenes::home::BuildSettingsScene);
        h.engine.scenes().Add(std::string(scene_names::TouchControls),
                              scenes::home::BuildTouchControlsScene);
        Store().SetInt(keys::currentTrack, 1);
        ui.SetScreenSize(kScreen);
    }
    void OpenEditor() {
        Open(std::string(scene_names::Settings));
        ASSERT_TRUE(TapInto("Touch Controls", scene_names::TouchControls));
    }
    // Finds the editor by its component and not by an object name. The editor scene must be open,
    // as the result is used at once.
    const TouchLayoutEditor& Editor() {
        return *h.engine
                    .FindAny([](engine::SceneObject& o) {
                        return o.GetComponent<TouchLayoutEditor>() != nullptr;
                    })
                    ->GetComponent<TouchLayoutEditor>();
    }
    // A finger on the named object, moved by `by` canvas units (y up) in small steps.
    void Drag(const std::string& name, Vec2 by) {
        Vec2 at;
        ui.Invalidate();
        ASSERT_TRUE(ui.CentreOf(name, at)) << name;
        ui.pointers().Down(kFinger, at);
        constexpr int kSteps = 10;
        // Ten moves with a frame after each let the editor follow the finger. For a drag of {-200,
        // 100} the first step is 20 to the left and 10 up, which is 10 less in screen y.
        for (int i = 1; i <= kSteps; ++i) {
            const float f = static_cast<float>(i) / kSteps;
            ui.pointers().Move(kFinger, {at.x + by.x * f, at.y - by.y * f}); // same scale at 720
            h.Frames(1);
        }
        ui.pointers().Up(kFinger, {at.x + by.x, at.y - by.y});
        h.Frames(1);
    }
    touch_layout::Layout Stored() { return touch_layout::Load(Store(), kScreen); }
    static UiRect Gas(const touch_layout::Layout& l) { return l.rects[0]; }
};

TEST_F(TouchLayoutEditorTest, DragsMoveAndSizeTheControlsAndEachChangeIsStoredForTheAspect) {
    OpenEditor();
    const touch_layout::Layout before = Editor().layout();
    Drag("Horn", {-200, 100});
    const UiRect moved = Stored().rects[3];
    EXPECT_NEAR(moved.min.x, before.rects[3].min.x - 200, 1);
    EXPECT_NEAR(moved.min.y, before.rects[3].min.y + 100, 1);
    EXPECT_TRUE(Store().HasKey(keys::TouchLayout(178)));

    Drag("Resize Jump", {40, 30});
    const UiRect jump = Stored().rects[2];
    EXPECT_NEAR(jump.Size().x, before.rects[2].Size().x + 40, 1);
    EXPECT_NEAR(jump.Size().y, before.rects[2].Size().y + 30, 1);
    EXPECT_EQ(jump.min, before.rects[2].min) << "the corner opposite the grip stays";

    // Onto the brake, off the screen, past the top of the controls' area: it stays clear.
    for (const Vec2 by : {Vec2{-2000, -60}, Vec2{0, -900}, Vec2{2000, 900}}) {
        // Each drag starts where the last one left the pedal, because Drag looks up its centre
        // anew.
        Drag("Gas", by);
        EXPECT_TRUE(touch_layout::Fits(Editor().layout(), kScreen.x));
        EXPECT_TRUE(touch_layout::Fits(Stored(), kScreen.x));
    }
    ASSERT_TRUE(Tap("Reset"));
    EXPECT_EQ(Encode(Stored()), Encode(touch_layout::Default(kScreen.x)));
}

TEST_F(TouchLayoutEditorTest, OneButtonIsSwitchedAndStoredFromTheEditor) {
    OpenEditor();
    ASSERT_TRUE(Tap("One Button"));
    EXPECT_EQ(Store().GetInt(keys::OneButton), keys::On);
    // Leaving and coming back shows that the editor reads the stored choice when it opens: had it
    // started from off again, the next tap would store On, not Off.
    ASSERT_TRUE(TapInto("Done", scene_names::Settings));
    ASSERT_TRUE(TapInto("Touch Controls", scene_names::TouchControls));
    ASSERT_TRUE(Tap("One Button"));
    EXPECT_EQ(Store().GetInt(keys::OneButton), keys::Off);
}

// The race draws the controls where the editor left them, and a finger there presses them.
TEST_F(TouchLayoutEditorTest, AMovedAndMirroredLayoutIsPressedInTheRaceWhereItIsDrawn) {
    OpenEditor();
    Drag("Horn", {-200, 100});
    Drag("Gas", {0, 70});
    ASSERT_TRUE(Tap("Mirror"));
    // Copied by value before Done leaves the scene, so it can still be compared once the editor is
    // closed.
    const touch_layout::Layout edited = Editor().layout();
    EXPECT_LT(Gas(edited).Centre().x, kScreen.x / 2) << "the gas is on the left now";
    ASSERT_TRUE(TapInto("Done", scene_names::Settings));
    EXPECT_EQ(Encode(Stored()), Encode(edited));

    Open("Track1");
    ASSERT_TRUE(RunUntil([] { return StartPoint::instance->isRace; }));
    h.Frames(1);
    ui.Invalidate();
    for (int i = 0; i < touch_layout::kCount; ++i) {
        const std::string name(touch_layout::NameOf(i));
        const UiRect drawn = ui.layout().Find(*Find(name))->rect;
        const UiRect r = edited.rects[static_cast<size_t>(i)];
        EXPECT_NEAR(drawn.min.x, r.min.x, 0.5f) << name;
        // The lower edge is min.y in the layout but max.y as drawn: an edge 100 above the bottom
        // is drawn at 720 - 100 = 620.
        EXPECT_NEAR(drawn.max.y, kScreen.y - r.min.y, 0.5f) << name;
    }
    const UiRect gas = Gas(edited);
    const Vec2 finger{gas.Centre().x, kScreen.y - gas.Centre().y};
    ui.pointers().Down(kFinger, finger);
    const auto* held = dynamic_cast<engine::Button*>(ui.pointers().Held(kFinger));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->gameObject().name, controls::Gas);
    h.Frames(1);
    EXPECT_EQ(StartPoint::instance->playerCar->HoriTemp, 1);
    Lift();

    // The edits were stored for the 16:9 aspect, so at 960 x 720 the gas must return to the
    // default place for that width, even in the middle of a race.
    ui.SetScreenSize({960, 720});
    h.Frames(2);
    ui.Invalidate();
    const UiRect other = ui.layout().Find(*Find("Gas"))->rect;
    EXPECT_NEAR(other.min.x, Gas(touch_layout::Default(960)).min.x, 0.5f)
        << "a 4:3 screen has a layout of its own";
}

} // namespace
