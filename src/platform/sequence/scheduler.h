#pragma once

// Runs the sequences of every component. One slot per started sequence; a sequence awaiting
// another keeps its slot, whose `current` frame is the innermost one running.

#include "platform/sequence/sequence.h"
#include "platform/time/time.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class Component;

struct SequenceId {
    uint32_t slot = 0;
    uint32_t generation = 0;
};

class SequenceScheduler {
public:
    explicit SequenceScheduler(const Time& time) : time_(time) {}
    ~SequenceScheduler();
    SequenceScheduler(const SequenceScheduler&) = delete;
    SequenceScheduler& operator=(const SequenceScheduler&) = delete;

    // Runs the sequence up to its first wait.
    SequenceId Start(Component* owner, Sequence sequence);
    void Stop(SequenceId id);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceId id) const;
    int RunningCount() const { return runningCount_; }

    // Game-time, real-time, next-frame and condition waits; then end-of-frame waits.
    void ResumeAfterUpdate();
    void ResumeEndOfFrame();

    // Called by the awaitables and the coroutine frames.
    void Wait(uint32_t slot, WaitKind kind, double until = 0, const bool* condition = nullptr);
    void SetCurrent(uint32_t slot, std::coroutine_handle<> frame);
    void Finish(uint32_t slot);
    void Fail(uint32_t slot);
    bool IsStopping(uint32_t slot) const { return slots_[slot].stopRequested; }
    const Time& time() const { return time_; }

private:
    struct Slot {
        Sequence root;
        std::coroutine_handle<> current;
        Component* owner = nullptr;
        uint32_t generation = 0;
        WaitKind kind = WaitKind::Running;
        double until = 0;
        const bool* condition = nullptr;
        int64_t frame = 0;
        uint64_t stamp = 0;
        bool inUse = false;
        bool running = false;
        bool finished = false;
        bool stopRequested = false;
    };

    void Resume(uint32_t index);
    void Release(uint32_t index);
    bool IsDue(const Slot& slot, uint64_t passStamp) const;

    const Time& time_;
    std::deque<Slot> slots_; // a deque keeps slots in place while sequences start others
    std::vector<uint32_t> freeSlots_;
    uint64_t stamp_ = 0;
    int runningCount_ = 0;
};

} // namespace engine
