// The controls page over the settings: a row tapped and then a key (or pad button) pressed
// rebinds that control at once and in the store; a key another control has is refused with
// a toast; the player's bindings come back after a restart, and the defaults on request.

#include "race_fixture.h"

#include "menus/controls_menu.h"
#include "menus/preferences.h"
#include "scenes/home/register_home.h"
#include "state/controls.h"
#include "state/player_bindings.h"

#include "platform/input/control_bindings.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/toast.h"

#include <string>

namespace {

using engine::Key;
using engine::PadInput;
using testing_support::RaceFixture;

// Drives the settings' controls page through real input, bindings and UI, then checks that what it
// shows is also what a race obeys. Each test starts on the opened page: a tap on a row makes it
// wait, and the next Stroke or Button supplies the key or pad button. Results are read back from
// the row's cells, the toast and the store. Tests that go on to OpenRace then use KeyHolds to see
// which on-screen button a key really presses.
class ControlsPageTest : public RaceFixture {
protected:
    ControlsPageTest() {
        // Input first, as in the game: the bindings read this frame's key changes.
        h.engine.RemoveSystem(ui);
        // The base fixture has already added the UI, so it is taken out and added again to land
        // behind the input and the bindings.
        h.engine.AddSystem(input);
        h.engine.AddSystem(bindings);
        h.engine.AddSystem(ui);
        // Both services are set before the Settings scene opens, so a lookup made while the scene
        // is being built already finds them.
        h.engine.services().Provide(&input);
        h.engine.services().Provide(&bindings);
        scenes::home::RegisterHomeScenes(h.engine);
        Open("Settings");
        EXPECT_TRUE(Tap("Controls"));
        h.Frames(1);
    }
    // The engine belongs to the base fixture and outlives this class's members, so the service
    // pointers are cleared before the bindings and the input are destroyed.
    ~ControlsPageTest() override {
        h.engine.services().Provide<engine::ControlBindings>(nullptr);
        h.engine.services().Provide<engine::Input>(nullptr);
    }
    // Press and release each get a frame of their own; without the frame between them, both
    // changes would fall into the same frame.
    void Stroke(Key key) {
        input.PressKey(key);
        h.Frames(1);
        input.ReleaseKey(key);
        h.Frames(1);
    }
    // Pad changes go straight to the bindings and do not pass through `input`, but they need a
    // frame each just as keys do.
    void Button(PadInput pad) {
        bindings.PadChanged(pad, true);
        h.Frames(1);
        bindings.PadChanged(pad, false);
        h.Frames(1);
    }
    // Taps the control's row, then presses `key`.
    void Rebind(std::string_view control, Key key) {
        // Rows are named after their control, as in "Gas Binding". A failed assertion here leaves
        // only this helper, so the calling test carries on to its own checks.
        ASSERT_TRUE(Tap(std::string(control) + " Binding"));
        Stroke(key);
    }
    // A row that is not found reads as an empty string, but `cell` must name a child that has a
    // Text, as "Control", "Keys" and "Pads" do.
    std::string RowText(std::string_view control, const char* cell) {
        engine::SceneObject* row = Find(std::string(control) + " Binding");
        return row != nullptr ? row->FindChild(cell)->GetComponent<engine::Text>()->text : "";
    }
    // A toast that exists but is no longer showing counts as none, so an old message is not taken
    // for a new one.
    std::string Toast() {
        auto* toast = h.engine.FindObjectOfType<engine::Toast>();
        return toast != nullptr && toast->showing() ? toast->message() : "";
    }
    // Whether `key` holds the race's control named `control`, in a race on track 1.
    bool KeyHolds(Key key, std::string_view control) {
        input.PressKey(key);
        h.Frames(1);
        auto* button = Find(std::string(control))->GetComponent<engine::Button>();
        // Read between the press and the release, while the key is still down; the key is up again
        // on return, so one call does not colour the next.
        const bool held = button->isPressed();
        input.ReleaseKey(key);
        h.Frames(1);
        return held;
    }
    void OpenRace() {
        // This flag is static and outlives the scenes, so it is reset before each race is opened.
        // The wait then checks `instance` first, because it may still be empty when the first
        // frames run.
        StartPoint::isReadCarData = false;
        Store().SetInt(keys::currentTrack, 1);
        Open("Track1");
        ASSERT_TRUE(RunUntil([] { return StartPoint::instance && StartPoint::instance->isRace; }));
    }

    engine::Input input;
    // Constructed from `input`, so it must stay declared after it: members are built in
    // declaration order and destroyed in reverse.
    engine::ControlBindings bindings{input, ui, controls::Bindings()};
};

TEST_F(ControlsPageTest, TheRowsListEveryControlWithItsKeysAndPadButtons) {
    for (const std::string& control : controls::Rebindable(controls::Bindings())) {
        SCOPED_TRACE(control);
        EXPECT_EQ(RowText(control, "Keys"), controls::KeysText(controls::Bindings(), control));
    }
    // The loop compares the page with KeysText; these literals also pin the wording itself, such
    // as the order of the keys and the comma between them.
    EXPECT_EQ(RowText(controls::Gas, "Control"), "Gas");
    EXPECT_EQ(RowText(controls::Gas, "Keys"), "Right, D");
    EXPECT_EQ(RowText(controls::Gas, "Pads"), "RT");
    EXPECT_EQ(RowText(controls::Pause, "Keys"), "Escape");
}

TEST_F(ControlsPageTest, AReboundKeyPressesItsControlAndTheOldKeysNoLonger) {
    // One new key replaces the whole list: "Right, D" becomes "W" and not "Right, D, W", which is
    // why both old keys are tried in the race below.
    Rebind(controls::Gas, Key::W);
    EXPECT_EQ(RowText(controls::Gas, "Keys"), "W");
    EXPECT_EQ(Store().GetString(keys::ControlKeys(controls::Gas)), "W");
    // The same row takes a pad button if that is what comes next, and it is then the Pads cell
    // that changes.
    ASSERT_TRUE(Tap(std::string(controls::Jump) + " Binding"));
    Button(PadInput::RightShoulder);
    EXPECT_EQ(RowText(controls::Jump, "Pads"), "RB");
    OpenRace();
    EXPECT_TRUE(KeyHolds(Key::W, controls::Gas));
    EXPECT_FALSE(KeyHolds(Key::Right, controls::Gas));
    EXPECT_FALSE(KeyHolds(Key::D, controls::Gas));
    EXPECT_TRUE(KeyHolds(Key::Left, controls::Brake)) << "the other controls keep their keys";
}

TEST_F(ControlsPageTest, AKeyOrButtonAnotherControlHasIsRefusedWithAToast) {
    struct Case {
        Key key;
        const char* toast;
    };
    for (const Case& c : {Case{Key::Space, "Space already presses Jump"},
                          Case{Key::Left, "Left already presses Brake"},
                          Case{Key::F12, "F12 stays the window's key"}}) {
        SCOPED_TRACE(c.toast);
        Rebind(controls::Gas, c.key);
        EXPECT_EQ(Toast(), c.toast);
        EXPECT_EQ(RowText(controls::Gas, "Keys"), "Right, D");
        // A refused key leaves no entry in the store at all, not even one that repeats the
        // defaults.
        EXPECT_FALSE(Store().HasKey(keys::ControlKeys(controls::Gas)));
    }
    ASSERT_TRUE(Tap(std::string(controls::Gas) + " Binding"));
    Button(PadInput::A);
    EXPECT_EQ(Toast(), "A already presses Jump");
    // The pad list keeps its default length, so the refused button was not added to it.
    EXPECT_EQ(bindings.def().pads.size(), controls::Bindings().pads.size());
    OpenRace();
    EXPECT_TRUE(KeyHolds(Key::Right, controls::Gas));
}

TEST_F(ControlsPageTest, TheArrowsCanBeBoundWhileARowWaitsForItsKey) {
    // Up is also a key that moves the menu's focus, so the waiting row has to get it first.
    Rebind(controls::Jump, Key::Up);
    EXPECT_EQ(RowText(controls::Jump, "Keys"), "Up");
    auto* menu = h.engine.FindObjectOfType<ControlsMenu>();
    ASSERT_NE(menu, nullptr);
    // -1 means that no row is waiting for a key any more.
    EXPECT_EQ(menu->listening(), -1);
    EXPECT_TRUE(menu->navigator->isActiveAndEnabled()) << "the focus moves by keys again";
}

TEST_F(ControlsPageTest, StoredBindingsSurviveARestartAndTheDefaultsComeBackOnRequest) {
    Rebind(controls::Gas, Key::W);
    {
        // Stands in for the next run: a second engine whose bindings begin with the defaults. Only
        // the store is shared, so "W" can reach `bindings2` only through ApplyStoredPreferences.
        testing_support::HeadlessEngine restarted;
        engine::Input keys2;
        engine::UiSystem ui2{restarted.engine};
        engine::ControlBindings bindings2{keys2, ui2, controls::Bindings()};
        restarted.engine.services().Provide(&Store());
        restarted.engine.services().Provide(&bindings2);
        ApplyStoredPreferences(restarted.engine);
        EXPECT_EQ(controls::KeysText(bindings2.def(), controls::Gas), "W");
        // `bindings2` is destroyed before `restarted`, which was declared earlier, so the engine
        // must let go of the pointer first.
        restarted.engine.services().Provide<engine::ControlBindings>(nullptr);
    }
    ASSERT_TRUE(Tap("Restore Defaults"));
    EXPECT_EQ(Toast(), "Default controls restored");
    EXPECT_EQ(RowText(controls::Gas, "Keys"), "Right, D");
    // The defaults must be back in what is stored too, or the next start would bring W back.
    EXPECT_EQ(controls::KeysText(controls::Stored(&Store()), controls::Gas), "Right, D");
    OpenRace();
    EXPECT_TRUE(KeyHolds(Key::Right, controls::Gas));
    EXPECT_FALSE(KeyHolds(Key::W, controls::Gas));
}

} // namespace
