#pragma once

// Every enabled component of one kind on an active object, in scene order (scene_order.h):
// what a frame draws, read without walking the scenes. The component joins in OnEnable and
// leaves in OnDisable; a join takes its place at once, and the list sorts again only when an
// object changed place among the others since it last did.

#include "platform/core/scene_order.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {

template <class T> class SceneOrderedList {
public:
    static const std::vector<T*>& All() {
        State& s = Get();
        if (s.sortedAt != SceneOrderChanges()) {
            std::sort(s.items.begin(), s.items.end(), Before);
            s.sortedAt = SceneOrderChanges();
        }
        return s.items;
    }
    static void Join(T& item) {
        State& s = Get();
        if (s.sortedAt == SceneOrderChanges()) {
            s.items.insert(std::upper_bound(s.items.begin(), s.items.end(), &item, Before), &item);
        } else {
            s.items.push_back(&item); // sorted with the rest at the next read
        }
    }
    static void Leave(T& item) { std::erase(Get().items, &item); }

private:
    struct State {
        std::vector<T*> items;
        uint64_t sortedAt = 0;
    };
    static State& Get() {
        static State state;
        return state;
    }
    static bool Before(const T* a, const T* b) { return SceneOrderBefore(*a, *b); }
};

} // namespace engine
