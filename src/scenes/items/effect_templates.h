#pragma once

// The one-shot effects the items spawn: coin and fruit bursts, the prop's explosion and the
// crate's burst of splinters. Each removes itself once it has played out.

#include "platform/core/resources.h"

namespace scenes::items {

engine::Template CoinBurstTemplate();
engine::Template FruitBurstTemplate();
engine::Template ExplosionTemplate();
engine::Template CrateBurstTemplate();

} // namespace scenes::items
