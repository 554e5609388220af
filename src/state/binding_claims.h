#pragma once

// The stored inputs of the controls laid over their defaults so that an input presses one
// control and every control keeps one: the store may be hand-edited or damaged, and the
// controls page, which refuses an input in use, could not have made a clash.

#include "platform/input/control_bindings.h"
#include "platform/log/log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace controls {

inline std::string_view InputName(engine::Key key) {
    return engine::KeyName(key);
}
inline std::string_view InputName(engine::PadInput pad) {
    return engine::PadInputName(pad);
}

// `Binding` is a key's or a pad input's binding, its input in `Field`; `noun` names such an
// input in the log ("key").
template <class Binding, auto Field> class BindingClaims {
public:
    using Input = std::remove_cvref_t<decltype(std::declval<Binding>().*Field)>;

    BindingClaims(std::vector<Binding> defaults, std::string_view noun)
        : defaults_(std::move(defaults)), noun_(noun) {}

    // In the controls' order: an input an earlier control has stays that control's; a control
    // left with none of its stored inputs falls back on its defaults that are free. None
    // stored, the defaults.
    void Claim(const std::string& control, const std::optional<std::vector<Input>>& stored) {
        if (!stored) {
            TakeFree(control);
            return;
        }
        for (Input input : *stored) {
            if (const Binding* holder = Holder(input)) {
                if (holder->control != control) {
                    Refuse(input, control, "already presses " + holder->control);
                }
                continue;
            }
            bound_.push_back({input, control});
        }
        if (!Has(control)) {
            TakeFree(control);
        }
    }

    // After every claim: a control whose every default went to an earlier control's stored
    // list takes them back, and a control that loses its last input so falls back in turn; no
    // two controls share a default, so a control that took its defaults back keeps them.
    std::vector<Binding> Settle(const std::vector<std::string>& controls) {
        std::vector<std::string> settled;
        for (bool again = true; again;) {
            again = false;
            for (const std::string& control : controls) {
                if (Has(control) ||
                    std::find(settled.begin(), settled.end(), control) != settled.end()) {
                    continue;
                }
                settled.push_back(control);
                TakeFree(control);
                if (!Has(control)) {
                    TakeBack(control);
                }
                again = true;
            }
        }
        return bound_;
    }

private:
    const Binding* Holder(Input input) const {
        const auto it = std::find_if(bound_.begin(), bound_.end(),
                                     [&](const Binding& b) { return b.*Field == input; });
        return it != bound_.end() ? &*it : nullptr;
    }
    bool Has(const std::string& control) const {
        return std::find_if(bound_.begin(), bound_.end(),
                            [&](const Binding& b) { return b.control == control; }) != bound_.end();
    }
    void TakeFree(const std::string& control) {
        for (const Binding& b : defaults_) {
            if (b.control == control && Holder(b.*Field) == nullptr) {
                bound_.push_back(b);
            }
        }
    }
    void TakeBack(const std::string& control) {
        for (const Binding& b : defaults_) {
            if (b.control != control) {
                continue;
            }
            std::erase_if(bound_, [&](const Binding& held) {
                if (held.*Field != b.*Field) {
                    return false;
                }
                Refuse(b.*Field, held.control,
                       "would leave " + control + " no " + std::string(noun_));
                return true;
            });
            bound_.push_back(b);
        }
    }
    void Refuse(Input input, const std::string& control, const std::string& why) const {
        engine::Log::Info("The stored " + std::string(noun_) + " " + std::string(InputName(input)) +
                          " of " + control + " " + why + "; it is left out");
    }

    std::vector<Binding> defaults_;
    std::string_view noun_;
    std::vector<Binding> bound_;
};

} // namespace controls
