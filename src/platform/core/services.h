#pragma once

// The engine's backends (settings store, input, audio, ...) by type, so that components
// reach them without the core knowing every module.

#include "platform/core/type_key.h"

#include <algorithm>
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
    // Found by a type key, without hashing a name, which components asking every frame paid for.
    using Entry = std::pair<TypeKey, void*>;

    template <class List> static auto SlotIn(List& services, TypeKey key) {
        return std::find_if(services.begin(), services.end(),
                            [key](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> services_; // a handful: a walk beats a hash
};

} // namespace engine
