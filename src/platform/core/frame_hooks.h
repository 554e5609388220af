#pragma once

// The enabled components of active objects, one list per frame hook, in the order they were
// enabled. A component that leaves a hook as the empty default leaves that list after its
// first call, so a frame visits only the components that do something in it.

#include "platform/core/component.h"

#include <array>
#include <vector>

namespace engine {

class FrameHooks {
public:
    void Add(Component& component);
    void Remove(Component& component);
    // Calls `call` on the started components of the hook's list. Calls may enable components
    // (appended, visited this pass) and disable them (holes).
    template <class Call> void ForEachStarted(FrameHook hook, Call call);
    void Compact();

private:
    struct List {
        std::vector<Component*> components;
        bool holes = false;
    };
    void Drop(List& list, size_t index, FrameHook hook);

    std::array<List, kFrameHookCount> lists_;
};

template <class Call> void FrameHooks::ForEachStarted(FrameHook hook, Call call) {
    List& list = lists_[static_cast<size_t>(hook)];
    for (size_t i = 0; i < list.components.size(); ++i) {
        Component* c = list.components[i];
        if (c == nullptr || !c->started_) {
            continue;
        }
        if (!c->LeavesEmpty(hook)) {
            call(*c);
        }
        if (c->LeavesEmpty(hook) && list.components[i] == c) {
            Drop(list, i, hook);
        }
    }
}

} // namespace engine
