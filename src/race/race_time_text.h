#pragma once

// A race time as the screens show it: minutes, seconds and hundredths ("0:41.52").

#include <cstdint>
#include <string>

std::string RaceTimeText(int32_t millis);
