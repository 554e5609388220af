/*
 * Reads a double from a character range that need not be terminated. NumberEnd first measures the
 * longest number, then from_chars copies just that piece for strtod to convert. Measuring first
 * keeps out forms that strtod takes but from_chars must not, such as leading spaces, a plus sign
 * or hexadecimal.
 */
#include "platform/web/libcxx13.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <string_view>

namespace std {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipDigits(const char* at, const char* last) {
    while (at != last && IsDigit(*at)) {
        ++at;
    }
    return at;
}

bool StartsWithWord(const char* at, const char* last, string_view word) {
    // Checked first so that the loop cannot read past `last`.
    if (static_cast<size_t>(last - at) < word.size()) {
        return false;
    }
    for (char c : word) {
        if (tolower(static_cast<unsigned char>(*at++)) != c) {
            return false;
        }
    }
    return true;
}

// The end of the longest number at `first`, or `first` when there is none.
const char* NumberEnd(const char* first, const char* last) {
    const char* at = first != last && *first == '-' ? first + 1 : first;
    // The longer word is tried first, or "infinity" would end after "inf".
    for (string_view word : {"infinity", "inf", "nan"}) {
        if (StartsWithWord(at, last, word)) {
            return at + word.size();
        }
    }
    const char* digits = at;
    at = SkipDigits(at, last);
    size_t count = static_cast<size_t>(at - digits);
    if (at != last && *at == '.') {
        const char* fraction = at + 1;
        at = SkipDigits(fraction, last);
        count += static_cast<size_t>(at - fraction);
    }
    // Digits on either side of the point are enough: "5." and ".5" pass, "-" and "." do not.
    if (count == 0) {
        return first;
    }
    if (at != last && (*at == 'e' || *at == 'E')) {
        const char* exponent = at + 1;
        if (exponent != last && (*exponent == '+' || *exponent == '-')) {
            ++exponent;
        }
        const char* end = SkipDigits(exponent, last);
        // An exponent without digits is left unread: "2e+" ends after the 2.
        if (end != exponent) {
            at = end;
        }
    }
    return at;
}

} // namespace

from_chars_result from_chars(const char* first, const char* last, double& value) {
    const char* end = NumberEnd(first, last);
    if (end == first) {
        return {first, errc::invalid_argument};
    }
    const string text(first, end); // strtod wants a terminated string
    // strtod sets errno on a range error but does not clear it on success.
    errno = 0;
    const double parsed = strtod(text.c_str(), nullptr);
    if (errno == ERANGE) {
        return {end, errc::result_out_of_range};
    }
    value = parsed;
    return {end, errc()};
}

} // namespace std
