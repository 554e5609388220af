#pragma once

// The engine's backends (settings store, input, audio, ...) by type, so that components
// reach them without the core knowing every module.

#include <typeindex>
#include <unordered_map>

namespace engine {

class Services {
public:
    template <class T> void Provide(T* service) { services_[std::type_index(typeid(T))] = service; }
    template <class T> T* Find() const {
        const auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<std::type_index, void*> services_;
};

} // namespace engine
