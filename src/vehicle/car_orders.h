#pragma once

// The sorting orders of the race's world around its cars. Each car draws in a band of its
// own, every drawing of it inside (beam, driver, body, wheels, its dust, smoke and flames), so
// that one car is always drawn whole in front of another: the first opponent over the second,
// the player's car over both, since the player must always see their own. A template is built
// in the player's band; the race start moves the opponents down to theirs.

namespace car_orders {

inline constexpr int kBandSize = 10;
// A drawing's place in its car's band.
inline constexpr int kBeam = 0;
inline constexpr int kDriver = 1;
inline constexpr int kBody = 2;
inline constexpr int kWheel = 3;
inline constexpr int kEffect = 4;

// Under every car: the items the cars drive through, push and pick up.
inline constexpr int kItems = 5;
inline constexpr int kSecondOpponent = 10;
inline constexpr int kFirstOpponent = kSecondOpponent + kBandSize;
inline constexpr int kPlayer = kFirstOpponent + kBandSize;
// In front of every car: an item's fire and smoke.
inline constexpr int kOverCars = kPlayer + kBandSize;
// In front of everything in the world: bursts, the start lights, confetti.
inline constexpr int kOverAll = kOverCars + kBandSize;

static_assert(kEffect < kBandSize && kItems < kSecondOpponent);

} // namespace car_orders
