/*
 * Keeps a list of calls to make later and runs those that are due when asked. Cancelling or
 * running a call only clears its owner; the sweep at the end of a run removes such entries, so
 * positions hold while calls add or cancel others.
 */
#include "platform/sequence/delayed_calls.h"

#include <algorithm>
#include <utility>

namespace engine {

void DelayedCalls::Add(Component* owner, Thunk thunk, const OperationKey& key, float seconds) {
    // The frame is kept so that even a delay of zero waits for a later frame.
    calls_.push_back({owner, thunk, key, time_.time + seconds, time_.frameCount});
}

void DelayedCalls::Cancel(const Component* owner, const OperationKey& key) {
    for (Call& call : calls_) {
        if (call.owner == owner && call.key == key) {
            call.owner = nullptr;
        }
    }
}

void DelayedCalls::CancelAll(const Component* owner) {
    for (Call& call : calls_) {
        if (call.owner == owner) {
            call.owner = nullptr;
        }
    }
}

bool DelayedCalls::IsPending(const Component* owner, const OperationKey& key) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& call) { return call.owner == owner && call.key == key; });
}

void DelayedCalls::RunDue() {
    // Calls made from a call wait for a later frame: walk only what was there at the start.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        Call& call = calls_[i];
        if (call.owner != nullptr && time_.frameCount > call.frame && time_.time >= call.due) {
            // Cleared before the call, so the operation no longer counts as pending while it runs
            // and can add itself again as a new entry.
            Component* owner = std::exchange(call.owner, nullptr);
            const Thunk thunk = call.thunk;
            const OperationKey key = call.key;
            thunk(owner, key); // may add calls and so move the vector
        }
    }
    std::erase_if(calls_, [](const Call& call) { return call.owner == nullptr; });
}

} // namespace engine
