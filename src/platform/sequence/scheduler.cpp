/*
 * Runs coroutines in reusable slots, each resumed until its next wait, its end or a stop. An
 * awaitable records in the slot what it waits for, and two passes, one after the update and one at
 * the end of the frame, resume the slots whose wait is over. Nested sequences share their root's
 * slot, and control moves between their frames without leaving the slot's resume. A slot is
 * released only when its coroutine is not on the stack.
 */
#include "platform/sequence/scheduler.h"

#include "platform/log/log.h"

#include <exception>
#include <string>

namespace engine {

SequenceScheduler::~SequenceScheduler() {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].inUse) {
            Release(i);
        }
    }
}

SequenceId SequenceScheduler::Start(Component* owner, Sequence sequence) {
    if (!sequence.handle()) {
        return {};
    }
    uint32_t index;
    if (freeSlots_.empty()) {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    } else {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    }
    Slot& slot = slots_[index];
    Sequence::promise_type& promise = sequence.handle().promise();
    // Set before the first resume, because awaitables find their scheduler and slot through the
    // promise.
    promise.scheduler = this;
    promise.slot = index;
    slot.current = sequence.handle();
    slot.root = std::move(sequence);
    slot.owner = owner;
    slot.inUse = true;
    slot.finished = false;
    slot.stopRequested = false;
    ++runningCount_;
    // Taken before resuming: a sequence that ends without waiting is released inside Resume, which
    // raises the generation, so the returned id already reads as not running.
    const SequenceId id{index, slot.generation};
    Resume(index);
    return id;
}

void SequenceScheduler::Stop(SequenceId id) {
    if (!IsRunning(id)) {
        return;
    }
    Slot& slot = slots_[id.slot];
    if (slot.running) {
        slot.stopRequested = true; // the frame is on the stack: end it when it suspends
    } else {
        Release(id.slot);
    }
}

void SequenceScheduler::StopAll(const Component* owner) {
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (slot.inUse && slot.owner == owner) {
            Stop({i, slot.generation});
        }
    }
}

bool SequenceScheduler::IsRunning(SequenceId id) const {
    if (id.slot >= slots_.size()) {
        return false;
    }
    const Slot& slot = slots_[id.slot];
    // A stale id fails on the generation: after slot 3 is released at generation 0, its next user
    // has generation 1. A sequence asked to stop counts as ended even before it suspends.
    return slot.inUse && slot.generation == id.generation && !slot.stopRequested;
}

void SequenceScheduler::Wait(uint32_t index, WaitKind kind, double until, const bool* condition) {
    Slot& slot = slots_[index];
    slot.kind = kind;
    slot.until = until;
    slot.condition = condition;
    slot.frame = time_.frameCount;
    // Marks the pass in which the wait began: one begun during pass 8 carries 8 and can be resumed
    // from pass 9 on, so a loop of waits runs once per pass.
    slot.stamp = stamp_;
}

void SequenceScheduler::SetCurrent(uint32_t index, std::coroutine_handle<> frame) {
    slots_[index].current = frame;
}

void SequenceScheduler::Finish(uint32_t index) {
    slots_[index].finished = true;
}

void SequenceScheduler::Fail(uint32_t index) {
    // Ends the whole slot, so an exception in an awaited sequence also ends those awaiting it.
    slots_[index].stopRequested = true;
}

bool SequenceScheduler::IsDue(const Slot& slot, uint64_t passStamp) const {
    if (!slot.inUse || slot.running || slot.stamp >= passStamp) {
        return false;
    }
    // Even a wait of zero seconds or an already true condition lasts until a later frame.
    const bool laterFrame = time_.frameCount > slot.frame;
    switch (slot.kind) {
    case WaitKind::GameTime:
        return laterFrame && time_.time >= slot.until;
    case WaitKind::RealTime:
        return laterFrame && time_.realtimeSinceStartup >= slot.until;
    case WaitKind::NextFrame:
        return laterFrame;
    case WaitKind::Condition:
        // The flag is read through the pointer on each check, so it must outlive the wait.
        return laterFrame && *slot.condition;
    case WaitKind::EndOfFrame:
    case WaitKind::Running:
        return false;
    }
    return false;
}

void SequenceScheduler::ResumeAfterUpdate() {
    const uint64_t passStamp = ++stamp_;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (IsDue(slots_[i], passStamp)) {
            Resume(i);
        }
    }
}

void SequenceScheduler::ResumeEndOfFrame() {
    const uint64_t passStamp = ++stamp_;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        // No later frame is asked for here, so a wait begun during the update ends in the same
        // frame.
        if (slot.inUse && !slot.running && slot.kind == WaitKind::EndOfFrame &&
            slot.stamp < passStamp) {
            Resume(i);
        }
    }
}

void SequenceScheduler::Resume(uint32_t index) {
    Slot& slot = slots_[index];
    slot.running = true;
    slot.kind = WaitKind::Running;
    slot.current.resume();
    slot.running = false;
    // Finish, Fail and Stop only set flags while the coroutine runs; the release happens here,
    // once it has suspended.
    if (slot.finished || slot.stopRequested) {
        Release(index);
    }
}

// The root frame is moved to a local and so destroyed last, on return, when the slot is already
// free and its old ids are invalid. Code run by that destruction therefore sees a consistent
// scheduler.
void SequenceScheduler::Release(uint32_t index) {
    Slot& slot = slots_[index];
    slot.inUse = false;
    ++slot.generation;
    slot.current = {};
    slot.owner = nullptr;
    slot.condition = nullptr;
    // Destroying the root frame destroys the frames of the sequences it awaits.
    Sequence finished = std::move(slot.root);
    freeSlots_.push_back(index);
    --runningCount_;
}

Transfer Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    // An awaited sequence hands control back to its parent within the same resume. A root has no
    // continuation, and a stopping slot must not run its parent, so both mark the slot finished
    // instead.
    if (promise.continuation && !promise.scheduler->IsStopping(promise.slot)) {
        promise.scheduler->SetCurrent(promise.slot, promise.continuation);
        return TransferTo(promise.continuation);
    }
    promise.scheduler->Finish(promise.slot);
    return TransferNowhere();
}

void Sequence::promise_type::unhandled_exception() {
    try {
        // Rethrown only to learn its type for the log; nothing escapes into the scheduler.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("A sequence stopped on an exception: ") + e.what());
    } catch (...) {
        Log::Error("A sequence stopped on an unknown exception");
    }
    scheduler->Fail(slot);
}

// The child takes over its parent's scheduler and slot, so its waits are recorded there, and
// becomes the current frame, so the next resume enters it directly.
Transfer Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    const promise_type& outer = parent.promise();
    child.scheduler = outer.scheduler;
    child.slot = outer.slot;
    child.continuation = parent;
    child.scheduler->SetCurrent(child.slot, handle_);
    return TransferTo(handle_);
}

namespace {
SequenceScheduler& SchedulerOf(Sequence::Handle h) {
    return *h.promise().scheduler;
}
} // namespace

void Seconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceScheduler& s = SchedulerOf(h);
    // Stored as an absolute time: 1.5 seconds asked for at 12.0 is due at 13.5.
    s.Wait(h.promise().slot, WaitKind::GameTime, s.time().time + seconds);
}

void RealSeconds::await_suspend(Sequence::Handle h) const noexcept {
    SequenceScheduler& s = SchedulerOf(h);
    s.Wait(h.promise().slot, WaitKind::RealTime, s.time().realtimeSinceStartup + seconds);
}

void EndOfFrame::await_suspend(Sequence::Handle h) const noexcept {
    SchedulerOf(h).Wait(h.promise().slot, WaitKind::EndOfFrame);
}

void NextFrame::await_suspend(Sequence::Handle h) const noexcept {
    SchedulerOf(h).Wait(h.promise().slot, WaitKind::NextFrame);
}

void WaitUntil::await_suspend(Sequence::Handle h) const noexcept {
    SchedulerOf(h).Wait(h.promise().slot, WaitKind::Condition, 0, done);
}

} // namespace engine
