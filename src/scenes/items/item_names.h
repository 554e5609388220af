/*
 * Keeps each name in one constant, so that the code registering a template and the code placing an
 * item spell it the same way. A coin laid in a level, for example, gets the same name as the coin
 * template. The clip names sit in a nested namespace because some of them share an identifier with
 * an item or effect.
 */
#pragma once

// The names of the track items and effects among the resources, and of the sounds they play.

namespace scenes::items {

inline constexpr const char* kCoin = "Coin Item";
inline constexpr const char* kFuelCoin = "Fuel Coin";
inline constexpr const char* kFruit = "Fruit";
inline constexpr const char* kProp = "Kickable Prop";
inline constexpr const char* kBoostPad = "Boost Pad";
inline constexpr const char* kCrate = "Crate";
inline constexpr const char* kQuietCrate = "Quiet Crate";
inline constexpr const char* kWreck = "Wreck";
inline constexpr const char* kDrum = "Fuel Drum";
inline constexpr const char* kWindmill = "Windmill";
inline constexpr const char* kLamp = "Lamp Post";
inline constexpr const char* kSpinningStar = "Spinning Star";
inline constexpr const char* kPulsingStar = "Pulsing Star";
inline constexpr const char* kScenery = "Scenery";
inline constexpr const char* kCoinBurst = "Coin Burst";
inline constexpr const char* kFruitBurst = "Fruit Burst";
inline constexpr const char* kExplosion = "Explosion";
inline constexpr const char* kCrateBurst = "Crate Burst";

namespace sound {
// Inside scenes::items a plain kCoin means "Coin Item"; the clip "Coin" is reached only as
// sound::kCoin.
inline constexpr const char* kCoin = "Coin";
inline constexpr const char* kCrack = "Crack";
inline constexpr const char* kBurst = "Burst";
inline constexpr const char* kCrash = "Crash";
inline constexpr const char* kBoost = "Boost";
inline constexpr const char* kExplosion = "Explosion";
} // namespace sound

} // namespace scenes::items
