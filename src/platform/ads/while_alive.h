#pragma once

// A completion that runs only while its receiver lives: the answer to a load started by a
// component that has been destroyed since is dropped.
//
//     InterstitialAd::Load(sdk, id, {}, WhileAlive(*this, [this](auto ad, auto error) { ... }));

#include "platform/core/ref.h"

#include <utility>

namespace engine::ads {

template <class T, class Fn> auto WhileAlive(T& receiver, Fn fn) {
    return [ref = Ref<T>(receiver), fn = std::move(fn)](auto&&... args) mutable {
        if (ref) {
            fn(std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace engine::ads
