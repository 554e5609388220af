/*
 * Joins the parts of the settings keys into strings; for example, MapUnlockedLevels(3) gives
 * "Map3UnlockedLevels".
 */
#include "state/keys.h"

#include <cassert>

namespace keys {

std::string IndexedKey::operator()(int32_t index) const {
    assert(index >= 0 && "key indices have no sign");
    std::string key(prefix);
    key += std::to_string(index);
    key += suffix;
    return key;
}

std::string NamedKey::operator()(std::string_view objectName) const {
    std::string key(prefix);
    key += objectName;
    return key;
}

// The underscores keep the numbers apart: without them 1, 12, 3 and 11, 2, 3 would both end in
// "1123" and share one record.
std::string BestRun(int32_t track, int32_t level, int32_t car) {
    assert(track >= 0 && level >= 0 && car >= 0 && "key indices have no sign");
    std::string key = "BestRun";
    key += std::to_string(track);
    key += '_';
    key += std::to_string(level);
    key += '_';
    key += std::to_string(car);
    return key;
}

} // namespace keys
