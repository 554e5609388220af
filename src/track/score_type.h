#pragma once

// Kinds of coin item, and the tag that track items answer to: the player car's pickup
// trigger. The computer cars' triggers carry other tags, so they pass items untouched.

#include <cstdint>
#include <string_view>

enum class ScoreType : int32_t { Coin = 0, Fuel = 1 };

inline constexpr std::string_view kPlayerPickupTag = "CoinTrigger";
