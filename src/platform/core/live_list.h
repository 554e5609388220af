#pragma once

// Every enabled component of one kind on an active object, in the order they came alive: a
// system reads them without walking the scene each frame. The component joins in OnEnable and
// leaves in OnDisable.

#include <algorithm>
#include <vector>

namespace engine {

template <class T> class LiveList {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Join(T& item) { Items().push_back(&item); }
    static void Leave(T& item) { std::erase(Items(), &item); }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

} // namespace engine
