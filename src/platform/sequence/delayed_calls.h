#pragma once

// Delayed calls of a component's operation after a number of game seconds (Invoke). An
// operation is named by its member pointer, so a pending call can be asked about or cancelled.

#include "platform/time/time.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

class Component;

struct OperationKey {
    std::array<unsigned char, 16> bytes{};
    bool operator==(const OperationKey&) const = default;

    template <class C> static OperationKey Of(void (C::*op)()) {
        static_assert(sizeof(op) <= sizeof(bytes));
        OperationKey key;
        std::memcpy(key.bytes.data(), &op, sizeof(op));
        return key;
    }
    template <class C> void (C::*As() const)() {
        void (C::*op)();
        std::memcpy(&op, bytes.data(), sizeof(op));
        return op;
    }
};

class DelayedCalls {
public:
    using Thunk = void (*)(Component*, const OperationKey&);

    explicit DelayedCalls(const Time& time) : time_(time) {}

    void Add(Component* owner, Thunk thunk, const OperationKey& key, float seconds);
    void Cancel(const Component* owner, const OperationKey& key);
    void CancelAll(const Component* owner);
    bool IsPending(const Component* owner, const OperationKey& key) const;
    void RunDue();

private:
    struct Call {
        Component* owner = nullptr;
        Thunk thunk = nullptr;
        OperationKey key;
        double due = 0;
        int64_t frame = 0;
    };

    const Time& time_;
    std::vector<Call> calls_;
};

} // namespace engine
