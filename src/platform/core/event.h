#pragma once

// A list of listeners called in the order they were added (a button's click, a held control's
// press).

#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args> class Event {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }

    // A listener may add listeners while we call: they hear the next invocation.
    void Invoke(Args... args) {
        const size_t count = listeners_.size();
        for (size_t i = 0; i < count && i < listeners_.size(); ++i) {
            Listener listener = listeners_[i];
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

} // namespace engine
