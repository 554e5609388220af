/*
 * Presses keys and pad inputs and checks which on-screen buttons they hold down, with the def as
 * the only source of the mapping. Key changes go through the input system and need a frame, which
 * SetKey runs, while PadChanged acts on the buttons at once.
 */
#include "bindings_fixture.h"

#include <optional>
#include <string>

namespace {

using engine::Key;
using engine::PadInput;

engine::ControlDef Def() {
    engine::ControlDef def;
    // The last entry names a control that doesn't exist, so pressing Return has to do nothing.
    def.keys = {{Key::W, "Fire"}, {Key::S, "Shield"}, {Key::Return, "Nothing Here"}};
    def.pads = {{PadInput::RightTrigger, "Fire"}};
    def.focusLossControl = "Shield";
    return def;
}

// The engine names no control of its own: what a key or pad input presses comes from the def.
class ControlBindingsTest : public BindingsFixture {
protected:
    ControlBindingsTest() : BindingsFixture(Def()) {
        fire = &AddButton("Fire", {0, 0}, {40, 40}, {120, 120});
        shield = &AddButton("Shield", {1, 0}, {-40, 40}, {120, 120});
        h.Frames(1);
    }
    // The one control held, if any.
    std::optional<std::string> Held() {
        // Equal states mean both or neither; "both" matches no expected value, so a stray second
        // press fails the test.
        if (fire->isPressed() == shield->isPressed()) {
            return fire->isPressed() ? std::optional<std::string>("both") : std::nullopt;
        }
        return fire->isPressed() ? "Fire" : "Shield";
    }

    engine::Button* fire = nullptr;
    engine::Button* shield = nullptr;
};

TEST_F(ControlBindingsTest, TheDefsTableDrivesTheControlsItNamesAndNothingElse) {
    struct Case {
        Key key;
        std::optional<std::string> held;
    };
    for (const Case& c : {Case{Key::W, "Fire"}, Case{Key::S, "Shield"}, Case{Key::Return, {}},
                          Case{Key::Right, {}}, Case{Key::Space, {}}, Case{Key::Escape, {}}}) {
        SCOPED_TRACE(std::string(engine::KeyName(c.key)));
        SetKey(c.key, true);
        EXPECT_EQ(Held(), c.held);
        SetKey(c.key, false);
        EXPECT_EQ(Held(), std::nullopt);
    }
    bindings.PadChanged(PadInput::RightTrigger, true);
    EXPECT_EQ(Held(), "Fire");
    bindings.PadChanged(PadInput::RightTrigger, false);
    // Start isn't in the def, so it must hold nothing.
    bindings.PadChanged(PadInput::Start, true);
    EXPECT_EQ(Held(), std::nullopt);
    EXPECT_EQ(bindings.focusLossControl(), "Shield");
}

TEST_F(ControlBindingsTest, AnEmptyDefBindsNothing) {
    engine::ControlBindings none{input, ui, {}};
    // The fixture's own bindings would still press "Fire" on W, so they are taken out. The UI is
    // removed and added again to keep it running after the bindings.
    h.engine.RemoveSystem(bindings);
    h.engine.RemoveSystem(ui);
    h.engine.AddSystem(none);
    h.engine.AddSystem(ui);
    SetKey(Key::W, true);
    none.PadChanged(PadInput::RightTrigger, true);
    EXPECT_EQ(Held(), std::nullopt);
    EXPECT_TRUE(none.focusLossControl().empty());
    // This object is local and dies before the engine, which must not keep it in its list of
    // systems.
    h.engine.RemoveSystem(none);
}

TEST_F(ControlBindingsTest, TheHorizontalAxisFollowsKeysOnlyWithTheDeveloperFlag) {
    SetKey(Key::Right, true);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), 0);
    bindings.keyboardAxis = true;
    // Right is still held from before; the axis follows it only once a frame has run with the flag
    // on.
    h.Frames(1);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), 1);
    SetKey(Key::Right, false);
    // Right is up by now, so A alone decides the axis and gives -1.
    SetKey(Key::A, true);
    EXPECT_EQ(input.GetAxis(engine::kHorizontalAxis), -1);
}

} // namespace
