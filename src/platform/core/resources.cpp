/*
 * Keeps templates in a map under their own names; adding a name again replaces the earlier
 * template.
 */
#include "platform/core/resources.h"

namespace engine {

void Resources::AddTemplate(Template t) {
    // Copied first, because the next line moves t, name included.
    std::string key = t.name;
    templates_[std::move(key)] = std::move(t);
}

const Template* Resources::LoadTemplate(std::string_view name) const {
    const auto it = templates_.find(name);
    return it == templates_.end() ? nullptr : &it->second;
}

} // namespace engine
