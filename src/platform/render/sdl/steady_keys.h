#pragma once

// Counts the frames in a row that each key is asked for, in a fixed number of slots: a cache
// keeps only what stays the same for a while, and keys that change every frame cost nothing
// and allocate nothing.

#include <array>
#include <cstddef>

namespace engine {

template <typename Key, size_t kSlots = 64> class SteadyKeys {
public:
    // True once `key` has been asked for in `frames` frames in a row, this one (`frame`)
    // included. A free or forgotten slot takes a new key in; when none is left it waits.
    bool Steady(const Key& key, long frame, int frames) {
        Slot* free = nullptr;
        for (Slot& s : slots_) {
            if (s.key == key && s.last >= frame - 1) {
                s.count += s.last == frame ? 0 : 1;
                s.last = frame;
                return s.count >= frames;
            }
            if (s.last < frame - 1) {
                free = &s;
            }
        }
        if (free != nullptr) {
            *free = {key, 1, frame};
        }
        return frames <= 1 && free != nullptr;
    }

private:
    struct Slot {
        Key key{};
        int count = 0;
        long last = -2;
    };
    std::array<Slot, kSlots> slots_{};
};

} // namespace engine
