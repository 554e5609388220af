#include "platform/input/control_bindings.h"

#include "../ui/ui_fixture.h"

namespace {

using engine::Key;

class ControlBindingsTest : public UiFixture {
protected:
    ControlBindingsTest() {
        // Input first, as in the game: the bindings read this frame's key changes.
        h.engine.RemoveSystem(ui);
        h.engine.AddSystem(input);
        h.engine.AddSystem(bindings);
        h.engine.AddSystem(ui);
        bindings.BindDefaults();
        gas = &AddButton("Gas", {1, 0}, {-40, 40}, {150, 230});
        brake = &AddButton("Brake", {0, 0}, {40, 40}, {200, 150});
        pause = &AddButton("Pause", {1, 1}, {-20, -20}, {70, 70});
        pause->onClick.AddListener([this] { ++pauseClicks; });
        h.Frames(1);
    }
    void SetKey(Key key, bool down) {
        down ? input.PressKey(key) : input.ReleaseKey(key);
        h.Frames(1);
    }

    engine::Input input;
    engine::ControlBindings bindings{input, ui};
    engine::Button* gas = nullptr;
    engine::Button* brake = nullptr;
    engine::Button* pause = nullptr;
    int pauseClicks = 0;
};

TEST_F(ControlBindingsTest, KeysHoldTheirControls) {
    struct Case {
        Key key;
        engine::Button* control;
    };
    for (const Case& c :
         {Case{Key::Right, gas}, Case{Key::D, gas}, Case{Key::Left, brake}, Case{Key::A, brake}}) {
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        SetKey(c.key, true);
        EXPECT_TRUE(c.control->isPressed());
        SetKey(c.key, false);
        EXPECT_FALSE(c.control->isPressed());
    }
}

TEST_F(ControlBindingsTest, TwoKeysOnOnePedalReleaseItWithTheLastAndEscapeClicksPause) {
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
    bindings.PadChanged(engine::PadInput::Start, true);
    bindings.PadChanged(engine::PadInput::Start, false);
    EXPECT_EQ(pauseClicks, 1);
}

TEST_F(ControlBindingsTest, TheHorizontalAxisFollowsKeysOnlyWithTheDeveloperFlag) {
    SetKey(Key::Right, true);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), 0);
    bindings.keyboardAxis = true;
    h.Frames(1);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), 1);
    SetKey(Key::Right, false);
    SetKey(Key::A, true);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), -1);
}

} // namespace
