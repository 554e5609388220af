/*
 * Checks how key and pad lists kept in the settings store become the player's controls. The tests
 * write raw text into a temporary store, read it through controls::Stored and compare the outcome
 * as text. The first test looks at one control's list by itself. The second stores lists for
 * several controls at once and checks who keeps a contested key, what the loser falls back on and
 * what the log says about it. The helpers before it put a whole definition on one line and check
 * that bindings are unique and complete.
 */
#include "state/controls.h"
#include "state/keys.h"
#include "state/player_bindings.h"

#include "platform/log/log.h"
#include "support/settings_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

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
    // A bad name drops out by itself and the rest of the list stands, so "W,F12" gives W. The
    // defaults Right and D come back only when no usable name is left, as with ",," or "Nitro".
    const Case cases[] = {
        {"a player's list", "W,Up", "W, Up"},
        {"no key's name", "Nitro", "Right, D"},
        {"separators only", ",,", "Right, D"},
        {"the window's key", "F11", "Right, D"},
        {"the window's key among others", "W,F12", "W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case overwrites the same key, so nothing of the last list lingers and no reset is
        // needed.
        Store().SetString(keys::ControlKeys(controls::Gas), c.stored);
        const engine::ControlDef def = controls::Stored(&Store());
        EXPECT_EQ(controls::KeysText(def, controls::Gas), c.shown);
        for (const engine::KeyBinding& b : def.keys) {
            EXPECT_NE(b.key, engine::Key::F11);
            EXPECT_NE(b.key, engine::Key::F12);
        }
    }
}

// Every control's keys (or pad inputs), in the order of the defaults: "Right, D / Left, A / ...".
std::string Shown(const engine::ControlDef& def, bool pads) {
    std::string text;
    // Walks the default bindings and not def, so the order of the text does not depend on what was
    // stored.
    for (const std::string& control : controls::Rebindable(controls::Bindings())) {
        text += text.empty() ? "" : " / ";
        text += pads ? controls::PadsText(def, control) : controls::KeysText(def, control);
    }
    return text;
}

template <class Binding, class NameOf>
void ExpectOneControlEach(const std::vector<Binding>& bindings, NameOf name) {
    // insert gives false for a name already in the set, so a key listed twice fails even when both
    // bindings belong to one control.
    std::set<std::string> names;
    for (const Binding& b : bindings) {
        EXPECT_TRUE(names.insert(std::string(name(b))).second) << name(b) << " presses two";
    }
    // An empty list would pass the loop above; this one catches a control that ended up with
    // nothing.
    for (const std::string& control : controls::Rebindable(controls::Bindings())) {
        EXPECT_TRUE(std::any_of(bindings.begin(), bindings.end(),
                                [&](const Binding& b) { return b.control == control; }))
            << control << " has none";
    }
}

// A hand-edited or damaged store may put one key on two controls, which the controls page
// never does: the earlier control keeps it, and no control is left without a key.
TEST_F(PlayerBindingsTest, AStoredKeyTakesNoKeyFromAnotherControlAndLeavesNoneWithout) {
    const std::string defaultPads = "RT / LT / A / Start / X / Y";
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> stored;
        std::string keys;
        std::string pads;
        std::string warning; // part of the line that tells of the refused stored binding
    };
    // The expected text runs Gas, Brake, Jump, Pause, Horn, Reset. A stored key beats a later
    // control's default as long as that control keeps another: Gas on "Left" leaves Brake with A,
    // but Gas on "Left,A" would leave Brake bare, so Gas is refused and returns to Right, D. A
    // default that a control falls back on is protected too: with Right refused, Brake is back on
    // Left, A, so Jump's "Left,K" shrinks to K.
    const Case cases[] = {
        {"one key on two controls",
         {{"KeysGas", "Right"}, {"KeysBrake", "Right"}},
         "Right / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "Right of Brake"},
        {"an earlier control's only key",
         {{"KeysHorn", "Space"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "Space of Horn"},
        {"an earlier control's default",
         {{"KeysBrake", "D"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "D of Brake"},
        {"one of a later control's defaults",
         {{"KeysGas", "Left"}},
         "Left / A / Space / Escape / 1 / R",
         defaultPads,
         ""},
        {"every default of a later control",
         {{"KeysGas", "Left,A"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "Left of Gas"},
        {"a list partly taken",
         {{"KeysGas", "W"}, {"KeysBrake", "W,S"}},
         "W / S / Space / Escape / 1 / R",
         defaultPads,
         "W of Brake"},
        {"the defaults to fall back on taken by a later list",
         {{"KeysGas", "Right"}, {"KeysBrake", "Right"}, {"KeysJump", "Left,K"}},
         "Right / Left, A / K / Escape / 1 / R",
         defaultPads,
         "Left of Jump"},
        {"garbage",
         {{"KeysGas", "Nitro,,F11"},
          {"KeysBrake", "Right,"},
          {"KeysJump", "Space,Space"},
          {"KeysPause", ",F12"},
          {"KeysHorn", "\x01"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "Right of Brake"},
        {"keys moved round on the controls page",
         {{"KeysJump", "K"}, {"KeysGas", "Space"}, {"KeysReset", "Right"}},
         "Space / Left, A / K / Escape / 1 / Right",
         defaultPads,
         ""},
        {"one trigger on both pedals",
         {{"PadGas", "LT"}, {"PadBrake", "LT"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         defaultPads,
         "LT of Brake"},
        {"a pad list partly taken",
         {{"PadGas", "RT,LB"}, {"PadBrake", "LB"}, {"PadHorn", "A"}},
         "Right, D / Left, A / Space / Escape / 1 / R",
         "RT, LB / LT / A / Start / X / Y",
         "A of Horn"},
    };
    std::vector<std::string> lines;
    // The listener writes to the local lines by reference, so it has to be removed before the test
    // returns. The checks in the loop are EXPECT and not ASSERT, which would return early and skip
    // the removal.
    const int listener = engine::Log::AddListener(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one store; without this, a list such as the first case's KeysBrake would
        // still count in the next.
        controls::RestoreDefaults(Store());
        for (const auto& [key, value] : c.stored) {
            Store().SetString(key, value);
        }
        // Cleared just before the read, so a warning has to come from this case: "Right of Brake"
        // is expected by more than one.
        lines.clear();
        const engine::ControlDef def = controls::Stored(&Store());
        EXPECT_EQ(Shown(def, false), c.keys);
        EXPECT_EQ(Shown(def, true), c.pads);
        ExpectOneControlEach(def.keys, [](const auto& b) { return engine::KeyName(b.key); });
        ExpectOneControlEach(def.pads, [](const auto& b) { return engine::PadInputName(b.pad); });
        for (const engine::KeyBinding& b : def.keys) {
            EXPECT_NE(b.key, engine::Key::F11);
            EXPECT_NE(b.key, engine::Key::F12);
        }
        // An empty warning leaves the log unchecked for that case.
        if (!c.warning.empty()) {
            EXPECT_TRUE(std::any_of(
                lines.begin(), lines.end(),
                [&](const std::string& line) { return line.find(c.warning) != std::string::npos; }))
                << "no line tells of " << c.warning;
        }
    }
    engine::Log::RemoveListener(listener);
}

} // namespace
