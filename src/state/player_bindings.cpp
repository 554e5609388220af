/*
 * Turns a control's inputs into comma-joined names in the store and back, and edits them in a
 * ControlDef. Loading starts from the defaults, reads two strings per control and lets
 * BindingClaims settle clashes. Binding changes the given def alone, so a new input lasts only
 * once Save has written that control. An empty string stands for nothing stored, which is how
 * restoring the defaults works.
 */
#include "state/player_bindings.h"

#include "state/binding_claims.h"
#include "state/controls.h"
#include "state/keys.h"

#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <algorithm>

namespace controls {
namespace {

using engine::ControlDef;
using engine::Key;
using engine::PadInput;

// For display only: Save joins the names itself, so this word does not reach the store.
constexpr std::string_view kNone = "None";
constexpr char kStoreSeparator = ',';
constexpr std::string_view kShownSeparator = ", ";

// Asked both when binding and when reading the store, so a stored "F11,W" yields W alone.
bool Reserved(Key key) {
    return key == Key::F11 || key == Key::F12;
}

// The parts are views into `text`, which must outlive them. Empty parts are dropped: "Right,,D"
// gives Right and D.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    while (!text.empty()) {
        const size_t end = std::min(text.find(kStoreSeparator), text.size());
        if (end > 0) {
            parts.push_back(text.substr(0, end));
        }
        // The cap matters for the last name, where no separator follows and end + 1 would pass the
        // end of the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

// Names joined by `separator`, of the bindings of `control`.
template <class Binding, class NameOf>
std::string Joined(const std::vector<Binding>& bindings, std::string_view control,
                   std::string_view separator, NameOf name) {
    std::string text;
    for (const Binding& b : bindings) {
        if (b.control == control) {
            if (!text.empty()) {
                text += separator;
            }
            text += name(b);
        }
    }
    return text;
}

std::string_view KeyNameOf(const engine::KeyBinding& b) {
    return engine::KeyName(b.key);
}
std::string_view PadNameOf(const engine::PadBinding& b) {
    return engine::PadInputName(b.pad);
}

// The inputs the store names for a control; none when it names none the player could bind.
template <class Input, class FromName>
std::optional<std::vector<Input>> Read(const std::string& control, const std::string& stored,
                                       FromName fromName) {
    // Unknown names are dropped without a log as long as one name can be read.
    std::vector<Input> inputs;
    for (std::string_view name : Split(stored)) {
        if (const std::optional<Input> input = fromName(name)) {
            inputs.push_back(*input);
        }
    }
    if (!inputs.empty()) {
        return inputs;
    }
    // An empty string is the normal state after a restore, so it is not logged.
    if (!stored.empty()) {
        engine::Log::Info("The stored controls of " + control + " are unreadable (" + stored +
                          "); its defaults are used");
    }
    return std::nullopt;
}

// `Field` cannot be deduced, so callers spell out all the template arguments.
template <class Binding, class Input, auto Field>
Rebinding Bind(std::vector<Binding>& bindings, std::string_view control, Input input) {
    // The search comes before any change, so a refused input leaves the bindings as they were.
    for (const Binding& b : bindings) {
        if (b.*Field == input && b.control != control) {
            return {Outcome::Taken, b.control};
        }
    }
    // All the control's inputs go, not just one: Gas on Right and D, bound to W, keeps W alone.
    // The name is copied after the erase, so `control` must not view a string inside `bindings`.
    std::erase_if(bindings, [&](const Binding& b) { return b.control == control; });
    bindings.push_back({input, std::string(control)});
    return {Outcome::Bound, {}};
}

// A stored key the player could not have bound (the window's) is not read either.
std::optional<Key> BindableKeyFromName(std::string_view name) {
    const std::optional<Key> key = engine::KeyFromName(name);
    return key && !Reserved(*key) ? key : std::nullopt;
}

} // namespace

// Keeps the order of first appearance, keys before pads, and lists a control once however many
// inputs it has.
std::vector<std::string> Rebindable(const ControlDef& def) {
    std::vector<std::string> names;
    const auto add = [&](const std::string& control) {
        if (std::find(names.begin(), names.end(), control) == names.end()) {
            names.push_back(control);
        }
    };
    for (const auto& b : def.keys) {
        add(b.control);
    }
    for (const auto& b : def.pads) {
        add(b.control);
    }
    return names;
}

ControlDef Stored(const engine::Settings* store) {
    ControlDef def = Bindings();
    if (store == nullptr) {
        return def;
    }
    const std::vector<std::string> controls = Rebindable(def);
    BindingClaims<engine::KeyBinding, &engine::KeyBinding::key> keyClaims(def.keys, "key");
    BindingClaims<engine::PadBinding, &engine::PadBinding::pad> padClaims(def.pads, "pad input");
    // Keys and pad inputs are claimed separately, so a clash among keys leaves the pad inputs
    // alone.
    for (const std::string& control : controls) {
        keyClaims.Claim(control, Read<Key>(control, store->GetString(keys::ControlKeys(control)),
                                           BindableKeyFromName));
        padClaims.Claim(control,
                        Read<PadInput>(control, store->GetString(keys::ControlPads(control)),
                                       engine::PadInputFromName));
    }
    // Settling has to wait until every control has claimed. With "Left,A" stored for Gas and
    // nothing for Brake, Brake finds no free default, takes Left and A back, and Gas then falls
    // back on Right and D.
    def.keys = keyClaims.Settle(controls);
    def.pads = padClaims.Settle(controls);
    return def;
}

Rebinding BindKey(ControlDef& def, std::string_view control, Key key) {
    if (Reserved(key)) {
        return {Outcome::Reserved, {}};
    }
    return Bind<engine::KeyBinding, Key, &engine::KeyBinding::key>(def.keys, control, key);
}

Rebinding BindPad(ControlDef& def, std::string_view control, PadInput pad) {
    return Bind<engine::PadBinding, PadInput, &engine::PadBinding::pad>(def.pads, control, pad);
}

// Writes both strings even if one kind changed. A control without keys stores "", which loads as
// its default keys.
void Save(engine::Settings& store, const ControlDef& def, std::string_view control) {
    const std::string_view separator(&kStoreSeparator, 1);
    store.SetString(keys::ControlKeys(control), Joined(def.keys, control, separator, KeyNameOf));
    store.SetString(keys::ControlPads(control), Joined(def.pads, control, separator, PadNameOf));
}

ControlDef RestoreDefaults(engine::Settings& store) {
    ControlDef def = Bindings();
    for (const std::string& control : Rebindable(def)) {
        store.SetString(keys::ControlKeys(control), "");
        store.SetString(keys::ControlPads(control), "");
    }
    return def;
}

std::string KeysText(const ControlDef& def, std::string_view control) {
    const std::string text = Joined(def.keys, control, kShownSeparator, KeyNameOf);
    return text.empty() ? std::string(kNone) : text;
}

std::string PadsText(const ControlDef& def, std::string_view control) {
    const std::string text = Joined(def.pads, control, kShownSeparator, PadNameOf);
    return text.empty() ? std::string(kNone) : text;
}

} // namespace controls
