#pragma once

// The house ads of the game: each promotes one of its own tracks or cars, with a picture of
// that track's hills and a car drawn from the game's art, and an icon of the car.

#include "platform/ads/house/house_ad_settings.h"

#include <vector>

namespace scenes {

std::vector<engine::ads::HouseCreative> HouseCreatives();
// The frame of the house ads in the game's colours.
engine::ads::HouseAdStyle HouseAdLook();

} // namespace scenes
