// Game pads through SDL's game-controller layer, on SDL's virtual pad: one plugged in while
// the game runs works at once, its trigger presses its control as far as it goes, and one
// pulled out with a trigger held lets go of the control, and of nothing another pad or a key
// holds.

#include "bindings_fixture.h"

#include "platform/input/sdl_input.h"

#include <SDL.h>

namespace {

using engine::Key;
using engine::PadInput;

// Shield and Jump can be pressed by a key or a pad, Fire and Brake by a pad alone. The tests for
// letting go use this overlap to tell one holder from another.
engine::ControlDef Def() {
    engine::ControlDef def;
    def.keys = {{Key::W, "Shield"}, {Key::Space, "Jump"}};
    def.pads = {{PadInput::RightTrigger, "Fire"},
                {PadInput::Y, "Shield"},
                {PadInput::LeftTrigger, "Brake"},
                {PadInput::A, "Jump"}};
    return def;
}

// One more virtual pad beside the fixture's first.
struct VirtualPad {
    // A device index, which is what attaching returns and detaching takes; -1 means nothing is
    // attached. Input events name the pad by its instance id instead.
    int index = -1;
    SDL_Joystick* joystick = nullptr;
};

class GameControllersTest : public BindingsFixture {
protected:
    GameControllersTest() : BindingsFixture(Def()) {
        // Kept for the tests to assert, because a fatal gtest assertion cannot be used in a
        // constructor.
        ready = controllers.Start();
        fire = &AddButton("Fire", {0, 0}, {40, 40}, {120, 120});
        shield = &AddButton("Shield", {1, 0}, {-40, 40}, {120, 120});
        brake = &AddButton("Brake", {0, 1}, {40, -40}, {120, 120});
        jump = &AddButton("Jump", {1, 1}, {-40, -40}, {120, 120});
        h.Frames(1);
    }
    ~GameControllersTest() override {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (index >= 0) {
            SDL_JoystickDetachVirtual(index);
        }
        PullOut(second);
        // This body runs while controllers and bindings still exist, so they can take the removal
        // events left in SDL's queue.
        Pump();
    }
    // Polling collects the pending events and empties the queue. No engine frame runs here, so a
    // check straight after it shows what the event itself did.
    void Pump() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            controllers.Handle(event, bindings);
        }
    }
    void PlugIn() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        // The handle is for the test's own use, to set axes and buttons; GameControllers learns of
        // the pad from the plug-in event that Pump hands it.
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Pump();
    }
    // The right trigger at `share` of its travel.
    void Trigger(float share) { Trigger(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, share); }
    void Trigger(SDL_Joystick* pad, SDL_GameControllerAxis axis, float share) {
        const float lowest = -32768, range = 65535;
        // A trigger's travel covers the whole signed axis, so rest is the lowest value, not 0:
        // share 0 gives -32768, 0.5 gives 0 after truncation and 1 gives 32767.
        SDL_JoystickSetVirtualAxis(pad, axis, static_cast<Sint16>(lowest + share * range));
        // A virtual axis takes its new value at the next update, which also queues the event, so
        // the order set, update, pump matters.
        SDL_JoystickUpdate();
        Pump();
    }
    void Button(SDL_Joystick* pad, SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad, button, down ? 1 : 0);
        SDL_JoystickUpdate();
        Pump();
    }
    // Returns the pad, so it cannot use fatal assertions; a caller has to check joystick for null.
    VirtualPad PlugInAnother() {
        VirtualPad pad;
        pad.index =
            SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                      SDL_CONTROLLER_BUTTON_MAX, 0);
        pad.joystick = pad.index >= 0 ? SDL_JoystickOpen(pad.index) : nullptr;
        Pump();
        return pad;
    }
    void PullOut(VirtualPad& pad) {
        if (pad.joystick != nullptr) {
            SDL_JoystickClose(pad.joystick);
        }
        if (pad.index >= 0) {
            SDL_JoystickDetachVirtual(pad.index);
        }
        // Back to -1 and null, so pulling the same pad out again closes and detaches nothing.
        pad = {};
        Pump();
    }
    float FireTravel() { return ui.pointers().Travel(*fire, false); }
    // Events as SDL hands them over, each pad named by its instance id.
    void Send(Uint32 type, SDL_JoystickID pad, Uint8 input = 0, Sint16 value = 0) {
        // SDL_Event is a union, so type decides which member is filled. Types other than an axis
        // motion or a removal are sent as button events.
        SDL_Event event{};
        event.type = type;
        if (type == SDL_CONTROLLERAXISMOTION) {
            event.caxis.which = pad;
            event.caxis.axis = input;
            event.caxis.value = value;
        } else if (type == SDL_CONTROLLERDEVICEREMOVED) {
            // For a removal SDL puts the instance id here; for an added device the same field is a
            // device index.
            event.cdevice.which = pad;
        } else {
            event.cbutton.which = pad;
            event.cbutton.button = input;
        }
        // Goes past SDL's queue, so no pad has to exist, and a frame runs after each event, unlike
        // in Pump.
        controllers.Handle(event, bindings);
        h.Frames(1);
    }

    bool ready = false;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
    engine::GameControllers controllers;
    engine::Button* fire = nullptr;
    engine::Button* shield = nullptr;
    engine::Button* brake = nullptr;
    engine::Button* jump = nullptr;
    VirtualPad second;
};

TEST_F(GameControllersTest, APadPluggedInWorksAtOnceAndItsTriggerPressesAsFarAsItGoes) {
    ASSERT_TRUE(ready) << SDL_GetError();
    PlugIn();
    EXPECT_EQ(controllers.count(), 1);
    // About -31457 on the axis: off its rest, but too little to count as a press.
    Trigger(0.02f);
    EXPECT_FALSE(fire->isPressed()) << "the dead zone";
    Trigger(0.5f);
    EXPECT_TRUE(fire->isPressed());
    EXPECT_GT(FireTravel(), 0.35f);
    EXPECT_LT(FireTravel(), 0.6f);
    Trigger(1);
    EXPECT_EQ(FireTravel(), 1);
    Trigger(0);
    EXPECT_FALSE(fire->isPressed());
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_Y, 1);
    SDL_JoystickUpdate();
    Pump();
    EXPECT_TRUE(shield->isPressed());
}

TEST_F(GameControllersTest, APadPulledOutWithItsTriggerHeldLetsGoOfTheControl) {
    ASSERT_TRUE(ready) << SDL_GetError();
    PlugIn();
    Trigger(1);
    ASSERT_TRUE(fire->isPressed());
    SDL_JoystickClose(joystick);
    joystick = nullptr;
    SDL_JoystickDetachVirtual(index);
    index = -1;
    Pump();
    EXPECT_EQ(controllers.count(), 0);
    EXPECT_FALSE(fire->isPressed());
}

// Two players' pads, or a pad left plugged in beside the one in hand: pulling one out lets go
// of its own buttons and triggers only.
TEST_F(GameControllersTest, APadPulledOutLetsGoOfItsOwnInputsOnly) {
    ASSERT_TRUE(ready) << SDL_GetError();
    PlugIn();
    second = PlugInAnother();
    ASSERT_NE(second.joystick, nullptr) << SDL_GetError();
    ASSERT_EQ(controllers.count(), 2);
    Trigger(second.joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1);
    // The weaker press comes last and must not replace the stronger one: the travel is the
    // greatest of the two pads', not the latest.
    Trigger(0.5f);
    EXPECT_EQ(FireTravel(), 1) << "the pad pressed furthest";
    Trigger(second.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    Button(second.joystick, SDL_CONTROLLER_BUTTON_Y, true);
    Button(second.joystick, SDL_CONTROLLER_BUTTON_A, true);
    Button(joystick, SDL_CONTROLLER_BUTTON_A, true);
    SetKey(Key::W, true);
    ASSERT_TRUE(brake->isPressed() && shield->isPressed() && jump->isPressed());
    // Detached with the handle still open and its inputs still held. PullOut closes that handle
    // further down.
    SDL_JoystickDetachVirtual(second.index);
    second.index = -1;
    Pump();
    EXPECT_EQ(controllers.count(), 1);
    EXPECT_TRUE(fire->isPressed()) << "the first pad's trigger";
    // The first pad has sent nothing new, so its half press must have been remembered while the
    // second one covered it.
    EXPECT_GT(FireTravel(), 0.35f);
    EXPECT_LT(FireTravel(), 0.6f);
    EXPECT_TRUE(input.GetPad(PadInput::RightTrigger));
    EXPECT_FALSE(brake->isPressed()) << "only the pulled pad held it";
    EXPECT_FALSE(input.GetPad(PadInput::LeftTrigger));
    EXPECT_TRUE(jump->isPressed()) << "the first pad's A";
    EXPECT_TRUE(input.GetPad(PadInput::A));
    EXPECT_TRUE(shield->isPressed()) << "the key";
    EXPECT_TRUE(input.GetKey(Key::W));
    h.Frames(1);
    EXPECT_TRUE(fire->isPressed() && jump->isPressed() && shield->isPressed());

    PullOut(second);
    second = PlugInAnother();
    ASSERT_NE(second.joystick, nullptr) << SDL_GetError();
    EXPECT_EQ(controllers.count(), 2);
    Trigger(second.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1);
    EXPECT_TRUE(brake->isPressed()) << "plugged in again";
    Trigger(second.joystick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    EXPECT_FALSE(brake->isPressed());
    Trigger(0);
    EXPECT_FALSE(fire->isPressed());
}

// A pad whose link drops may go without SDL first letting go of what it held: the pad's own
// inputs are let go of by its instance id, which is not its device index.
TEST_F(GameControllersTest, APadGoneWithoutLettingGoIsLetGoOfByItsInstanceId) {
    constexpr SDL_JoystickID kFirst = 7, kSecond = 8;
    // 9000 of 32767 is about 0.27 of the travel, more than the dead zone yet below the 0.5 checked
    // once the full press is gone.
    constexpr Sint16 kFull = 32767, kLight = 9000;
    Send(SDL_CONTROLLERAXISMOTION, kFirst, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kFull);
    Send(SDL_CONTROLLERAXISMOTION, kSecond, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kLight);
    Send(SDL_CONTROLLERBUTTONDOWN, kFirst, SDL_CONTROLLER_BUTTON_A);
    Send(SDL_CONTROLLERBUTTONDOWN, kSecond, SDL_CONTROLLER_BUTTON_Y);
    // Y is now down on both pads, so the first removal must leave Shield pressed and the second
    // must release it.
    Send(SDL_CONTROLLERBUTTONDOWN, kFirst, SDL_CONTROLLER_BUTTON_Y);
    ASSERT_EQ(FireTravel(), 1);
    ASSERT_TRUE(jump->isPressed() && shield->isPressed());

    Send(SDL_CONTROLLERDEVICEREMOVED, 0);
    EXPECT_EQ(FireTravel(), 1) << "no pad has the id 0: a device index lets go of nothing";
    EXPECT_TRUE(jump->isPressed() && shield->isPressed());

    Send(SDL_CONTROLLERDEVICEREMOVED, kFirst);
    EXPECT_TRUE(fire->isPressed()) << "the second pad's trigger";
    EXPECT_GT(FireTravel(), 0);
    EXPECT_LT(FireTravel(), 0.5f);
    EXPECT_FALSE(jump->isPressed()) << "only the first pad held A";
    EXPECT_FALSE(input.GetPad(PadInput::A));
    EXPECT_TRUE(shield->isPressed()) << "the second pad holds Y too";

    Send(SDL_CONTROLLERDEVICEREMOVED, kSecond);
    EXPECT_FALSE(fire->isPressed());
    EXPECT_FALSE(shield->isPressed());
    EXPECT_FALSE(input.GetPad(PadInput::RightTrigger) || input.GetPad(PadInput::Y));
}

// The game starts its controllers after its first frame: a pad plugged in before that is
// opened when they start, as SDL hands over the pads it finds as plug-in events.
class GameControllersStartTest : public BindingsFixture {
protected:
    GameControllersStartTest() : BindingsFixture(Def()) {}
};

TEST_F(GameControllersStartTest, APadPluggedInBeforeTheStartIsOpenedByIt) {
    // A virtual pad can be attached only once the joystick subsystem is up. SDL counts its starts,
    // so this one is paired with the quit at the end.
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const int index = SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    {
        // Lives in a block of its own, so the controllers are gone before the pad is detached and
        // the subsystem is let go.
        engine::GameControllers controllers;
        ASSERT_TRUE(controllers.Start()) << SDL_GetError();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            controllers.Handle(event, bindings);
        }
        EXPECT_EQ(controllers.count(), 1);
    }
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

} // namespace
