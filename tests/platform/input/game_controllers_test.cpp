// Game pads through SDL's game-controller layer, on SDL's virtual pad: one plugged in while
// the game runs works at once, its trigger presses its control as far as it goes, and one
// pulled out with a trigger held lets go of the control.

#include "bindings_fixture.h"

#include "platform/input/sdl_input.h"

#include <SDL.h>

namespace {

using engine::PadInput;

engine::ControlDef Def() {
    engine::ControlDef def;
    def.pads = {{PadInput::RightTrigger, "Fire"}, {PadInput::Y, "Shield"}};
    return def;
}

class GameControllersTest : public BindingsFixture {
protected:
    GameControllersTest() : BindingsFixture(Def()) {
        ready = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        fire = &AddButton("Fire", {0, 0}, {40, 40}, {120, 120});
        shield = &AddButton("Shield", {1, 0}, {-40, 40}, {120, 120});
        h.Frames(1);
    }
    ~GameControllersTest() override {
        if (joystick != nullptr) {
            SDL_JoystickClose(joystick);
        }
        if (index >= 0) {
            SDL_JoystickDetachVirtual(index);
        }
        Pump();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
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
        joystick = SDL_JoystickOpen(index);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        Pump();
    }
    // The right trigger at `share` of its travel.
    void Trigger(float share) {
        const float lowest = -32768, range = 65535;
        SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT,
                                   static_cast<Sint16>(lowest + share * range));
        SDL_JoystickUpdate();
        Pump();
    }
    float FireTravel() { return ui.pointers().Travel(*fire, false); }

    bool ready = false;
    int index = -1;
    SDL_Joystick* joystick = nullptr;
    engine::GameControllers controllers;
    engine::Button* fire = nullptr;
    engine::Button* shield = nullptr;
};

TEST_F(GameControllersTest, APadPluggedInWorksAtOnceAndItsTriggerPressesAsFarAsItGoes) {
    ASSERT_TRUE(ready) << SDL_GetError();
    PlugIn();
    EXPECT_EQ(controllers.count(), 1);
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

} // namespace
