#pragma once

// What the browser build's standard library (libc++ 13) still lacks of C++20, under the
// standard names: coroutines live in std::experimental there, and std::bit_cast and
// std::from_chars for double are missing. Included only by the browser build.

#include <charconv>
#include <experimental/coroutine>

namespace std {

using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;

template <class To, class From> constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

// The plain decimal forms std::from_chars reads: an optional minus, digits with an optional
// point, an optional exponent; "inf" and "nan" too, in any case.
from_chars_result from_chars(const char* first, const char* last, double& value);

} // namespace std
