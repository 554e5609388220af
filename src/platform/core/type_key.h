#pragma once

// A key per type: the address of a variable of its own, compared without hashing a name or
// walking a class hierarchy. A const type has the key of the type itself.

#include <type_traits>

namespace engine {

using TypeKey = const void*;

namespace detail {
template <class T> inline constexpr char kTypeKeyOf = 0;
} // namespace detail

template <class T> TypeKey KeyOf() {
    return &detail::kTypeKeyOf<std::remove_cv_t<T>>;
}

} // namespace engine
