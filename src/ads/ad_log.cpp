#include "ads/ad_log.h"

#include <array>
#include <cstdio>
#include <cstdlib>

std::string PaidLine(std::string_view who, const engine::ads::AdValue& value) {
    return std::string(who) + " paid " + std::to_string(value.valueMicros) + " " +
           value.currencyCode + ".";
}

// The shortest text that reads back as the same number ("1", "0.1"); printf rather than
// to_chars, which the browser build's standard library lacks for floating point.
std::string NumberText(double value) {
    std::array<char, 32> text{};
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text.data(), text.size(), "%.*g", digits, value);
        if (std::strtod(text.data(), nullptr) == value) {
            break;
        }
    }
    return text.data();
}
