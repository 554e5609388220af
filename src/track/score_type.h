#pragma once

// Kinds of coin item. Track items answer only to the player car's pickup trigger
// (car_tags::kPlayerPickup); the computer cars' triggers carry other tags and pass untouched.

#include "vehicle/car_tags.h"

#include <cstdint>

enum class ScoreType : int32_t { Coin = 0, Fuel = 1 };
