// The game's keys and pad inputs press its on-screen controls, as the README's controls table
// says.

#include "state/controls.h"

#include "../platform/input/bindings_fixture.h"

namespace {

using engine::Key;

class ControlBindingsTest : public BindingsFixture {
protected:
    ControlBindingsTest() : BindingsFixture(controls::Bindings()) {
        gas = &AddButton("Gas", {1, 0}, {-40, 40}, {150, 230});
        brake = &AddButton("Brake", {0, 0}, {40, 40}, {200, 150});
        jump = &AddButton("Jump", {1, 0}, {-240, 40}, {120, 120});
        pause = &AddButton("Pause", {1, 1}, {-20, -20}, {70, 70});
        // Pause is checked by its clicks, while the other three are checked by whether they are
        // held.
        pause->onClick.AddListener([this] { ++pauseClicks; });
        h.Frames(1);
    }

    engine::Button* gas = nullptr;
    engine::Button* brake = nullptr;
    engine::Button* jump = nullptr;
    engine::Button* pause = nullptr;
    int pauseClicks = 0;
};

TEST_F(ControlBindingsTest, KeysHoldTheirControls) {
    struct Case {
        Key key;
        engine::Button* control;
    };
    for (const Case& c : {Case{Key::Right, gas}, Case{Key::D, gas}, Case{Key::Left, brake},
                          Case{Key::A, brake}, Case{Key::Space, jump}}) {
        // Each key goes down and up before the next, so Right has let go of the gas before D is
        // tried on it.
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        SetKey(c.key, true);
        EXPECT_TRUE(c.control->isPressed());
        SetKey(c.key, false);
        EXPECT_FALSE(c.control->isPressed());
    }
}

TEST_F(ControlBindingsTest, TwoKeysOnOnePedalReleaseItWithTheLastAndEscapeClicksPause) {
    // Right and D both hold the gas. Letting go of Right leaves D holding it, so the pedal must
    // stay down until D is up too.
    SetKey(Key::Right, true);
    SetKey(Key::D, true);
    SetKey(Key::Right, false);
    EXPECT_TRUE(gas->isPressed());
    SetKey(Key::D, false);
    EXPECT_FALSE(gas->isPressed());
    SetKey(Key::Escape, true);
    SetKey(Key::Escape, false);
    EXPECT_EQ(pauseClicks, 1);
}

TEST_F(ControlBindingsTest, AHiddenControlIsNotPressedByItsKey) {
    // The key goes down while the gas is inactive and is still down when the button comes back.
    // The press must not be applied late.
    gas->gameObject().SetActive(false);
    SetKey(Key::Right, true);
    gas->gameObject().SetActive(true);
    EXPECT_FALSE(gas->isPressed());
}

TEST_F(ControlBindingsTest, PadTriggersHoldThePedals) {
    bindings.PadChanged(engine::PadInput::RightTrigger, true);
    bindings.PadChanged(engine::PadInput::LeftTrigger, true);
    EXPECT_TRUE(gas->isPressed());
    EXPECT_TRUE(brake->isPressed());
    bindings.PadChanged(engine::PadInput::RightTrigger, false);
    EXPECT_FALSE(gas->isPressed());
    // Start must give one click for a whole press and release, as Escape does on the keyboard.
    bindings.PadChanged(engine::PadInput::Start, true);
    bindings.PadChanged(engine::PadInput::Start, false);
    EXPECT_EQ(pauseClicks, 1);
    bindings.PadChanged(engine::PadInput::A, true);
    EXPECT_TRUE(jump->isPressed());
    bindings.PadChanged(engine::PadInput::A, false);
    EXPECT_FALSE(jump->isPressed());
}

} // namespace
