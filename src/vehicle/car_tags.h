#pragma once

// The identity tags of the three cars of a race. A template is stored with the player's tags;
// the race start re-tags the opponents. Pickups answer only to the player's pickup trigger,
// the finish line tells the cars apart by theirs.

#include <string_view>

namespace car_tags {

inline constexpr std::string_view kPlayerBody = "Car";
inline constexpr std::string_view kPlayerPickup = "CoinTrigger";
inline constexpr std::string_view kOpponent1Body = "Car1";
inline constexpr std::string_view kOpponent1Pickup = "CoinTrigger1";
inline constexpr std::string_view kOpponent2Body = "Car2";
inline constexpr std::string_view kOpponent2Pickup = "CoinTrigger2";

} // namespace car_tags
