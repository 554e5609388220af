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

} // namespace keys
