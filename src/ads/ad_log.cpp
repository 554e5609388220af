#include "ads/ad_log.h"

#include <array>
#include <charconv>

std::string PaidLine(std::string_view who, const engine::ads::AdValue& value) {
    return std::string(who) + " paid " + std::to_string(value.valueMicros) + " " +
           value.currencyCode + ".";
}

std::string NumberText(double value) {
    std::array<char, 32> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return std::string(text.data(), end);
}
