#pragma once

// Sequences: timed routines of a component written as C++20 coroutines.
//
//     Sequence Blink() {
//         co_await Seconds{0.5f};      // game time: stops while the time scale is 0
//         co_await RealSeconds{0.1f};  // real time: goes on while paused
//         co_await EndOfFrame{};       // after the frame has been drawn
//         co_await NextFrame{};
//         co_await Other();            // runs another sequence to its end
//     }
//
// A sequence is started by its component (Component::StartSequence) and ends with the
// component's scene object: when the object is destroyed or deactivated its frame is
// destroyed and never resumed again.

#include "platform/memory/block_pool.h"
#include "platform/sequence/transfer.h"

#include <cstddef>
#include <cstdint>
#include <utility>

namespace engine {

class SequenceScheduler;

enum class WaitKind : uint8_t { Running, GameTime, RealTime, NextFrame, EndOfFrame, Condition };

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceScheduler* scheduler = nullptr;
        uint32_t slot = 0;
        std::coroutine_handle<> continuation;

        // A scene starts sequences on hundreds of objects: their frames come from the engine's
        // pool.
        static void* operator new(size_t size) { return block_pool::Allocate(size); }
        static void operator delete(void* frame, size_t size) { block_pool::Free(frame, size); }

        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            Transfer await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle handle) : handle_(handle) {}
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        std::swap(handle_, other.handle_);
        return *this;
    }
    ~Sequence() {
        if (handle_) {
            handle_.destroy();
        }
    }

    Handle handle() const { return handle_; }

    // Awaiting a sequence runs it inside the awaiting one, to its end.
    bool await_ready() const noexcept { return false; }
    Transfer await_suspend(Handle parent) noexcept;
    void await_resume() noexcept {}

private:
    Handle handle_;
};

// Game seconds (scaled by the time scale).
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Real seconds, unaffected by the time scale.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes in the next frame, after the frame updates.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Resumes, checked once a frame after the frame updates, when `done` reads true.
struct WaitUntil {
    const bool* done;
    bool await_ready() const noexcept { return *done; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

} // namespace engine
