/*
 * Keeps a component's index in each hook list in hookSlots_, so removal needs no search. Removal
 * leaves a null hole because the list may be in the middle of a walk; Compact later closes the
 * holes.
 */
#include "platform/core/frame_hooks.h"

namespace engine {

void FrameHooks::Add(Component& component) {
    for (int h = 0; h < kFrameHookCount; ++h) {
        const auto hook = static_cast<FrameHook>(h);
        // Once an empty default has run and marked itself, enabling the component again keeps it
        // out of that list.
        if (component.LeavesEmpty(hook)) {
            continue;
        }
        List& list = lists_[static_cast<size_t>(h)];
        component.hookSlots_[h] = static_cast<int>(list.components.size());
        list.components.push_back(&component);
    }
}

void FrameHooks::Remove(Component& component) {
    for (int h = 0; h < kFrameHookCount; ++h) {
        if (const int slot = component.hookSlots_[h]; slot >= 0) {
            Drop(lists_[static_cast<size_t>(h)], static_cast<size_t>(slot),
                 static_cast<FrameHook>(h));
        }
    }
}

void FrameHooks::Drop(List& list, size_t index, FrameHook hook) {
    // The slot is reset so that a later Remove skips this list.
    list.components[index]->hookSlots_[static_cast<int>(hook)] = -1;
    list.components[index] = nullptr;
    list.holes = true;
}

void FrameHooks::Compact() {
    for (int h = 0; h < kFrameHookCount; ++h) {
        List& list = lists_[static_cast<size_t>(h)];
        if (!list.holes) {
            continue;
        }
        std::erase(list.components, nullptr);
        // Erasing keeps the order but shifts entries, so the stored slots must be rewritten.
        for (size_t i = 0; i < list.components.size(); ++i) {
            list.components[i]->hookSlots_[h] = static_cast<int>(i);
        }
        list.holes = false;
    }
}

} // namespace engine
