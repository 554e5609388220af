/*
 * Drives a focus navigator with keys and pad buttons over a small menu and checks where the focus
 * goes, what gets clicked and where the ring is drawn. The fixture builds the menu, gives every
 * button a listener that records its name, and counts calls of onBack. Hold changes one input and
 * runs a frame, Tap does so for press and release, and the tests read the outcome through Focused,
 * Ring, clicks and backs.
 */
#include "platform/ui/focus_navigator.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

#include "../input/bindings_fixture.h"

#include <string>
#include <variant>
#include <vector>

namespace {

using engine::Key;
using engine::PadInput;
using engine::Vec2;
using Press = std::variant<Key, PadInput>;

// The arrows, Escape and pad A bound as a game binds them, to controls a menu does not show.
engine::ControlDef Def() {
    engine::ControlDef def;
    // No control called Fire or Shield is ever placed here, so those bindings find nothing to
    // press. Menu is added by one test, and Escape then belongs to it. Pad B has no binding.
    def.keys = {{Key::Right, "Fire"}, {Key::Left, "Shield"}, {Key::Escape, "Menu"}};
    def.pads = {{PadInput::A, "Fire"}};
    return def;
}

// Two rows of three buttons and a back button at the top left.
class FocusNavigatorTest : public BindingsFixture {
protected:
    FocusNavigatorTest() : BindingsFixture(Def()) {
        auto& services = h.engine.services();
        services.Provide(&ui);
        services.Provide(&input);
        services.Provide(&bindings);
        Button("Back", {-500, 300}, {120, 80});
        for (auto [name, x] : {std::pair{"Left", -300.0f}, {"Middle", 0.0f}, {"Right", 300.0f}}) {
            Button(name, {x, 150});
        }
        // Y grows upwards, so this is the lower row. Play stands 20 to the right of Middle, so
        // moving between the two has to allow for controls that are not exactly in line.
        for (auto [name, x] :
             {std::pair{"Bottom Left", -300.0f}, {"Play", 20.0f}, {"Bottom Right", 300.0f}}) {
            Button(name, {x, -150});
        }
        navigator = &canvasObject->AddComponent<engine::FocusNavigator>();
        navigator->firstFocus = Get("Middle");
        navigator->onBack.AddListener([this] { ++backs; });
        // Run last, so that the controls, the first focus and the listener are all in place before
        // the navigator's first frame.
        h.Frames(2);
    }
    engine::Button& Button(const std::string& name, Vec2 at, Vec2 size = {200, 100}) {
        auto& b = AddButton(name, {0.5f, 0.5f}, at, size);
        // The name is captured by value, as the reference may be to a temporary made from a
        // literal.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    // The name must belong to a button directly on the canvas, as nothing is checked for null.
    // Tests also use it to reach a button they have just hidden.
    engine::Button* Get(const std::string& name) {
        return canvasObject->FindChild(name)->GetComponent<engine::Button>();
    }
    // Keys go through the input service and pad buttons straight to the bindings. The frame at the
    // end lets each change be seen by itself; a press and release within one frame would not show
    // the pressed state.
    void Hold(Press press, bool down) {
        if (const Key* key = std::get_if<Key>(&press)) {
            down ? input.PressKey(*key) : input.ReleaseKey(*key);
        } else {
            bindings.PadChanged(std::get<PadInput>(press), down);
        }
        h.Frames(1);
    }
    void Tap(Press press) {
        Hold(press, true);
        Hold(press, false);
    }
    std::string Focused() const {
        const engine::Component* c = navigator->Focused();
        return c ? c->gameObject().name : "none";
    }
    const engine::UiElement* Ring() {
        // Forces a new layout, so that the ring is looked up as things stand now. The pointer
        // returned is into that layout's own list, so ask again after a change.
        ui.Invalidate();
        for (const auto& e : ui.layout().elements()) {
            if (e.object->name == "Focus Ring") {
                return &e;
            }
        }
        return nullptr;
    }

    engine::FocusNavigator* navigator = nullptr;
    std::vector<std::string> clicks;
    int backs = 0;
};

TEST_F(FocusNavigatorTest, ArrowsAndTheDpadMoveToTheNearestControlThatWay) {
    struct Case {
        std::vector<Press> presses;
        const char* focused;
    };
    const Case cases[] = {
        {{}, "Middle"},
        {{Key::Right}, "Right"},
        {{Key::Right, Key::Right}, "Right"}, // nothing further: it stays
        {{Key::Left}, "Left"},
        {{Key::Down}, "Play"},
        {{Key::Down, Key::Left}, "Bottom Left"},
        {{Key::Down, Key::Right}, "Bottom Right"},
        {{Key::Up}, "Back"},
        {{Key::Down, Key::Up}, "Middle"},
        {{PadInput::DpadDown, PadInput::DpadRight}, "Bottom Right"},
        {{PadInput::DpadLeft, PadInput::DpadUp}, "Back"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.presses.size() << " presses to " << c.focused);
        // Each case starts from Middle, whatever the one before it left focused.
        navigator->Focus(*Get("Middle"));
        for (Press p : c.presses) {
            Tap(p);
        }
        EXPECT_EQ(Focused(), c.focused);
    }
    // Right and Left are bound to Fire and Shield, yet here they only moved the focus.
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, ReturnAndPadAPressTheFocusedControlLikeAFinger) {
    for (Press press : {Press{Key::Return}, Press{PadInput::A}}) {
        clicks.clear();
        navigator->Focus(*Get("Play"));
        Hold(press, true);
        EXPECT_TRUE(Get("Play")->isPressed()); // shown pressed while the key is down
        // The click comes on release, as it does for a finger. Pad A gets this far because its
        // binding, Fire, has no control in the scene.
        EXPECT_TRUE(clicks.empty());
        Hold(press, false);
        EXPECT_FALSE(Get("Play")->isPressed());
        EXPECT_EQ(clicks, std::vector<std::string>{"Play"});
    }
    auto& sound = Place("Sound", {0.5f, 0.5f}, {0, -300}, {80, 80}).AddComponent<engine::Toggle>();
    auto& volume =
        Place("Volume", {0.5f, 0.5f}, {300, -300}, {300, 40}).AddComponent<engine::Slider>();
    // The new controls need a frame to be laid out before the focus can move among them.
    h.Frames(1);
    navigator->Focus(sound);
    Tap(Key::Return);
    EXPECT_TRUE(sound.isOn());
    // A focused slider takes Left and Right; Up and Down still move the focus.
    Tap(Key::Right);
    EXPECT_EQ(Focused(), "Volume");
    Tap(Key::Right);
    Tap(Key::Right);
    Tap(Key::Left);
    // Two steps up and one down leave a single step of 0.1. The press that brought the focus here
    // did not count as one.
    EXPECT_NEAR(volume.value(), 0.1f, 1e-5);
    EXPECT_EQ(Focused(), "Volume");
    Tap(Key::Up);
    EXPECT_EQ(Focused(), "Bottom Right");
}

TEST_F(FocusNavigatorTest, EscapeAndPadBGoBackUnlessAControlOfTheSceneIsBoundToThem) {
    Tap(Key::Escape);
    Tap(PadInput::B);
    EXPECT_EQ(backs, 2);
    Button("Menu", {560, 300}, {80, 80}); // Escape's binding now finds its control
    h.Frames(1);
    Tap(Key::Escape);
    // The count stays at 2: the press went to the Menu button and was not taken as going back as
    // well.
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(clicks, std::vector<std::string>{"Menu"});
}

TEST_F(FocusNavigatorTest, OnlyWhatAFingerCouldReachTakesTheFocus) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"hidden", [this] { Get("Right")->gameObject().SetActive(false); }},
        {"not interactable", [this] { Get("Right")->interactable = false; }},
        {"switched off", [this] { Get("Right")->SetEnabled(false); }},
        {"covered",
         [this] {
             // Only 40 by 40 over the middle of a button of 200 by 100: covering the centre is
             // enough to make it unreachable.
             Place("Cover", {0.5f, 0.5f}, {300, 150}, {40, 40});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        h.Frames(1);
        navigator->Focus(*Get("Middle"));
        Tap(Key::Right);
        // With Right out of reach the focus goes to the control below it, not to Play, which is
        // only 20 to the right of Middle and 300 below it.
        EXPECT_EQ(Focused(), "Bottom Right");
        // Undoes all of the changes whichever case made them, so that the next case starts with
        // Right reachable.
        Get("Right")->gameObject().SetActive(true);
        Get("Right")->interactable = true;
        Get("Right")->SetEnabled(true);
        if (auto* cover = canvasObject->FindChild("Cover")) {
            h.engine.Destroy(*cover);
        }
        h.Frames(1);
    }
}

// A press that greys its own button (an arrow at the end of its list) leaves the focus there,
// so the next press of the same key lands on nothing else; an arrow moves it on.
TEST_F(FocusNavigatorTest, AButtonThatGreysOutUnderTheFocusKeepsItAndPressesNothing) {
    Get("Right")->onClick.AddListener([this] { Get("Right")->interactable = false; });
    navigator->Focus(*Get("Right"));
    Tap(Key::Return);
    EXPECT_EQ(Focused(), "Right");
    ASSERT_NE(Ring(), nullptr) << "the ring stays on the greyed button";
    Tap(Key::Return);
    Tap(PadInput::A);
    // The fixture's listener recorded the first press; the two that followed on the greyed button
    // added nothing.
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"});
    Tap(Key::Down);
    EXPECT_EQ(Focused(), "Bottom Right");
    Tap(Key::Up);
    // Right is straight above Bottom Right but greyed, so the focus goes to Middle, 300 to the
    // left in the same row.
    EXPECT_EQ(Focused(), "Middle") << "greyed controls are stepped over";
}

TEST_F(FocusNavigatorTest, AnOpenDialogTakesTheFocusAndGivesItBackWhenItCloses) {
    // As large as the whole screen, so it covers the menu and leaves only its own two buttons
    // within reach.
    engine::SceneObject& dialog = Place("Dialog", {0, 0}, {}, {1280, 720});
    for (auto [name, x] : {std::pair{"Yes", -150.0f}, {"No", 150.0f}}) {
        auto& b =
            Place(name, {0.5f, 0.5f}, {x, 0}, {200, 100}, &dialog).AddComponent<engine::Button>();
        b.onClick.AddListener([this, n = std::string(name)] { clicks.push_back(n); });
    }
    h.Frames(1);
    EXPECT_EQ(Focused(), "Yes"); // the top-left control of what is open
    // The first Right moves to No. The other presses have nowhere to go, although menu buttons lie
    // above and below, because the dialog covers them.
    for (Key key : {Key::Right, Key::Down, Key::Up, Key::Right}) {
        Tap(key);
    }
    EXPECT_EQ(Focused(), "No");
    Tap(Key::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"No"});
    dialog.SetActive(false);
    h.Frames(1);
    EXPECT_EQ(Focused(), "Middle");
    navigator->firstFocus = nullptr;
    Get("Middle")->gameObject().SetActive(false);
    h.Frames(1);
    // With no first focus set and the focused control hidden, the choice falls on the top-left
    // control.
    EXPECT_EQ(Focused(), "Back");
}

TEST_F(FocusNavigatorTest, ARingAboveTheWholeUiShowsTheFocus) {
    navigator->focusColor = {10, 200, 30, 255};
    h.Frames(1);
    // The rectangle is copied, since Ring below makes the layout be built again.
    const engine::UiRect middle = ui.layout().Find(Get("Middle")->gameObject())->rect;
    const engine::UiElement* ring = Ring();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring, &ui.layout().elements().back()); // drawn last, over every canvas
    // The ring stands 8 outside the control on each side, so Middle's 200 by 100 gives a ring of
    // 216 by 116.
    EXPECT_EQ(ring->rect.min, middle.min - Vec2(8, 8));
    EXPECT_EQ(ring->rect.max, middle.max + Vec2(8, 8));
    const auto* image = ring->object->GetComponent<engine::Image>();
    EXPECT_FALSE(image->fillCenter);
    // Lying above everything, a ring that caught touches would get in the way of the very control
    // it frames.
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->outlineColor, (engine::Color{10, 200, 30, 255}));
    Tap(Key::Right);
    EXPECT_EQ(Ring()->rect.Centre(), ui.layout().Find(Get("Right")->gameObject())->rect.Centre());
    for (int i = 0; i < canvasObject->ChildCount(); ++i) {
        canvasObject->Child(i).SetActive(false);
    }
    h.Frames(1);
    EXPECT_EQ(Focused(), "none");
    // With nothing left to focus the ring goes too, and does not stay at its last place.
    EXPECT_EQ(Ring(), nullptr);
}

} // namespace
