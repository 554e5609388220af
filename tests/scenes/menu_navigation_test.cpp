// The track and car screens by keyboard and game pad, and the car list dragged by a script's
// finger: it reopens on the car last looked at.

#include "race_fixture.h"

#include "menus/car_scroll_snap.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/ui_steps.h"
#include "platform/ui/focus_navigator.h"

#include <sstream>
#include <string>
#include <variant>

namespace {

using engine::Key;
using engine::PadInput;
using testing_support::RaceFixture;
using Press = std::variant<Key, PadInput>;

// One press type covers both devices, so keyboard and pad tests share the same helpers. The Hold
// declared here hides the fixture's Hold for named controls inside this class, so only the press
// form can be called without qualification.
class MenuNavigationTest : public RaceFixture {
protected:
    // Down for a frame, then up, and on until the list has settled.
    void Hit(Press press) {
        // Press and release each get a frame of their own, so the menus see the key down before it
        // goes up.
        Hold(press, true);
        Hold(press, false);
        // The list is looked up again on each pass because a press may change the scene, and a
        // screen without a list ends the wait at once. The result is dropped, so a list still
        // moving after 120 frames shows up only in the checks that follow.
        RunUntil([&] { return List() == nullptr || List()->IsSettled(); }, 60 * 2);
    }
    void Hold(Press press, bool down) {
        if (const Key* key = std::get_if<Key>(&press)) {
            down ? input.PressKey(*key) : input.ReleaseKey(*key);
        } else {
            const PadInput pad = std::get<PadInput>(press);
            down ? input.PressPad(pad) : input.ReleasePad(pad);
        }
        h.Frames(1);
    }
    engine::ScrollSnap* List() { return h.engine.FindObjectOfType<engine::ScrollSnap>(); }
    // Gives "none" when there is no navigator or nothing has the focus, so a failed comparison
    // prints a name in either case.
    std::string Focused() {
        const auto* navigator = h.engine.FindObjectOfType<engine::FocusNavigator>();
        const engine::Component* focused = navigator ? navigator->Focused() : nullptr;
        return focused ? focused->gameObject().name : "none";
    }
    // A name that does not exist counts as not shown, and an object under a hidden parent does
    // too.
    bool Shown(const std::string& name) {
        const engine::SceneObject* o =
            h.engine.FindAny([&](engine::SceneObject& x) { return x.name == name; });
        return o != nullptr && o->activeInHierarchy();
    }
    bool On(std::string_view scene) {
        const bool opened =
            RunUntil([&] { return h.engine.scenes().ActiveSceneName() == scene; }, 60 * 10);
        h.Frames(1); // started
        return opened;
    }
};

TEST_F(MenuNavigationTest, TheTrackScreenByKeyboard) {
    // Exactly what track 2 takes: the purchase leaves 0, which is why track 3 then brings up the
    // dialog.
    Store().SetInt(keys::Coins, 5000);
    Open(std::string(scene_names::MapSetting));
    EXPECT_EQ(Focused(), "Track 1");
    Hit(Key::Right);
    EXPECT_EQ(Focused(), "Track 2");
    EXPECT_EQ(List()->CurrentPanel(), 1) << "the list brings the focused track to the middle";
    // On a locked track Return buys and stays on this screen; it takes a second Return, further
    // down, to enter the levels.
    Hit(Key::Return);
    EXPECT_FALSE(Shown("lock2")) << "bought with the keyboard";
    EXPECT_EQ(Store().GetInt(keys::Coins), 0);

    Hit(Key::Right);
    EXPECT_EQ(Focused(), "Track 3");
    Hit(Key::Return);
    ASSERT_TRUE(Shown("Not Enough Coins"));
    EXPECT_EQ(Focused(), "Watch Video") << "the focus goes into the dialog";
    Hit(Key::Escape);
    EXPECT_FALSE(Shown("Not Enough Coins")) << "Escape closes the dialog first";
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), scene_names::MapSetting);

    Hit(Key::Left);
    EXPECT_EQ(Focused(), "Track 2");
    Hit(Key::Return);
    ASSERT_TRUE(On(scene_names::SelectedLevel));
    EXPECT_EQ(Store().GetInt(keys::currentTrack), 2);
    EXPECT_EQ(Focused(), "Level 1");
    Hit(Key::Escape);
    ASSERT_TRUE(On(scene_names::MapSetting)) << "back to the tracks";
    Hit(Key::Escape);
    EXPECT_TRUE(On(scene_names::MainPage));
}

TEST_F(MenuNavigationTest, TheCarScreenByGamePad) {
    Store().SetInt(keys::currentTrack, 1);
    Open(std::string(scene_names::VehicleSetting));
    EXPECT_EQ(Focused(), "Play 0") << "the shown car's button";
    Hit(PadInput::DpadRight);
    EXPECT_EQ(Focused(), "Next");
    // The focus stays on Next between the presses, so two of them go from car 0 to car 2.
    Hit(PadInput::A);
    Hit(PadInput::A);
    EXPECT_EQ(List()->CurrentPanel(), 2);
    Hit(PadInput::DpadLeft);
    EXPECT_EQ(Focused(), "Buy 2");
    Hit(PadInput::A);
    ASSERT_TRUE(Shown("Not Enough Coins"));
    Hit(PadInput::A); // its OK
    EXPECT_FALSE(Shown("Not Enough Coins"));
    EXPECT_EQ(Focused(), "Buy 2") << "back on the shown car";
    Hit(PadInput::DpadLeft);
    EXPECT_EQ(Focused(), "Previous");
    Hit(PadInput::A);
    EXPECT_EQ(List()->CurrentPanel(), 1);
    Hit(PadInput::DpadDown);
    EXPECT_EQ(Focused(), "Play 1");
    Hit(PadInput::A);
    EXPECT_EQ(Store().GetInt(keys::SelectedCar), 1);
    ASSERT_TRUE(Shown("Race Loading"));
    // Pressed while the loading panel is up: the car screen must still be active right after it,
    // and the load then ends in the race.
    Hit(PadInput::B);
    EXPECT_EQ(h.engine.scenes().ActiveSceneName(), scene_names::VehicleSetting)
        << "no leaving while the race loads";
    EXPECT_TRUE(On(scene_names::Track(1)));
}

TEST_F(MenuNavigationTest, TheCarScreenReopensOnTheCarLastLookedAt) {
    std::ostringstream out, err;
    engine::ScriptRunner runner(h.engine, out, err);
    engine::DefineUiSteps(runner, ui, nullptr);
    Open(std::string(scene_names::VehicleSetting));
    ASSERT_TRUE(runner.Load("drag Car List -800 0 1.5\n", "cars.script")) << err.str();
    // The runner is a local, so it is taken out again before the test goes on. No ASSERT may stand
    // between the two calls, since its early return would skip the removal.
    h.engine.AddSystem(runner);
    RunUntil([&] { return runner.finished() && List()->IsSettled(); });
    h.engine.RemoveSystem(runner);
    EXPECT_EQ(runner.exitCode(), 0) << err.str();
    EXPECT_EQ(List()->CurrentPanel(), 1) << "dragged on by one car, slowly: no fling";
    EXPECT_EQ(Focused(), "Play 1") << "the focus came along with the car";
    // Right moves the focus from the car's button to Next, and the two Returns go from car 1 to
    // car 3.
    Hit(Key::Right);
    Hit(Key::Return);
    Hit(Key::Return);
    EXPECT_EQ(List()->CurrentPanel(), 3);
    // The stored panel counts from 0, so 3 is the fourth car.
    EXPECT_EQ(Store().GetInt(keys::SetPanel), 3);

    Hit(Key::Escape);
    ASSERT_TRUE(On(scene_names::MainPage));
    Open(std::string(scene_names::VehicleSetting));
    EXPECT_EQ(List()->CurrentPanel(), 3) << "the fourth car again";

    // With six cars the last index is 5; the corrected value is also written back in place of 99.
    Store().SetInt(keys::SetPanel, 99);
    Open(std::string(scene_names::VehicleSetting));
    EXPECT_EQ(List()->CurrentPanel(), 5) << "a stored panel past the list opens on the last car";
    EXPECT_EQ(Store().GetInt(keys::SetPanel), 5);
}

} // namespace
