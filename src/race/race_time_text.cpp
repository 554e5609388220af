/*
 * Hundredths are cut, not rounded, and negative times print as zero: 41529 ms gives "0:41.52".
 */
#include "race/race_time_text.h"

#include <cstdio>

std::string RaceTimeText(int32_t millis) {
    const int32_t hundredths = (millis < 0 ? 0 : millis) / 10;
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60,
                  hundredths % 100);
    return text;
}
