#pragma once

// How an awaiter hands control to the next coroutine frame. Where the target has tail calls,
// the awaiter returns that frame and the resume jumps to it (symmetric transfer), so chains of
// sequences never grow the stack. WebAssembly without its tail-call extension (older phone
// browsers) has no such jump: there the awaiter resumes the frame in place and returns void.

#if defined(__EMSCRIPTEN__)
#include "platform/web/libcxx13.h"
#else
#include <coroutine>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
using Transfer = void;
inline void TransferTo(std::coroutine_handle<> next) {
    next.resume();
}
inline void TransferNowhere() {}
#else
using Transfer = std::coroutine_handle<>;
inline std::coroutine_handle<> TransferTo(std::coroutine_handle<> next) {
    return next;
}
inline std::coroutine_handle<> TransferNowhere() {
    return std::noop_coroutine();
}
#endif

} // namespace engine
