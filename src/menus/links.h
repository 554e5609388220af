#pragma once

// Web links of the menus, opened in the system browser.

#include <string_view>

namespace engine {
class Engine;
}

void OpenWebLink(engine::Engine& engine, std::string_view url);
