#pragma once

// Pieces of the ad controller's log lines that every format shares.

#include "platform/ads/ad_types.h"

#include <string>
#include <string_view>

// "<who> paid <value> <currency>.", the value as the SDK reports it.
std::string PaidLine(std::string_view who, const engine::ads::AdValue& value);
// A number as plainly as it can be written: 1, 2.5, 0.125.
std::string NumberText(double value);
