#pragma once

// The engine's backends (settings store, input, audio, ...) by type, so that components
// reach them without the core knowing every module.

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Services {
public:
    template <class T> void Provide(T* service) {
        const auto it = SlotIn(services_, KeyOf<T>());
        if (it != services_.end()) {
            it->second = service;
            return;
        }
        services_.emplace_back(KeyOf<T>(), service);
    }
    template <class T> T* Find() const {
        const auto it = SlotIn(services_, KeyOf<T>());
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    using Key = const void*;
    using Entry = std::pair<Key, void*>;

    // A type's key is the address of a variable of its own: found without hashing its name,
    // which components asking every frame paid for. A const type is the type itself.
    template <class T> static Key KeyOf() { return &kKey<std::remove_cv_t<T>>; }
    template <class T> static constexpr char kKey = 0;
    template <class List> static auto SlotIn(List& services, Key key) {
        return std::find_if(services.begin(), services.end(),
                            [key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> services_; // a handful: a walk beats a hash
};

} // namespace engine
