#include "state/controls.h"
#include "state/keys.h"
#include "state/player_bindings.h"

#include "support/settings_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class PlayerBindingsTest : public SettingsFixture {};

// A stored list the player could not have made leaves the control on its defaults, and the
// window's own keys stay the window's.
TEST_F(PlayerBindingsTest, AStoredListThatIsNoBindingGivesTheDefaults) {
    struct Case {
        const char* name;
        std::string stored;
        std::string shown;
    };
    const Case cases[] = {
        {"a player's list", "W,Up", "W, Up"},
        {"no key's name", "Nitro", "Right, D"},
        {"separators only", ",,", "Right, D"},
        {"the window's key", "F11", "Right, D"},
        {"the window's key among others", "W,F12", "W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().SetString(keys::ControlKeys(controls::Gas), c.stored);
        const engine::ControlDef def = controls::Stored(&Store());
        EXPECT_EQ(controls::KeysText(def, controls::Gas), c.shown);
        for (const engine::KeyBinding& b : def.keys) {
            EXPECT_NE(b.key, engine::Key::F11);
            EXPECT_NE(b.key, engine::Key::F12);
        }
    }
}

} // namespace
