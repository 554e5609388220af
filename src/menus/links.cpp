/*
 * Builds one log line from the given address and writes it.
 */
#include "menus/links.h"

#include "platform/log/log.h"

#include <string>

void OpenWebLink(engine::Engine&, std::string_view url) {
    std::string line = "Open link ";
    engine::Log::Info(line.append(url));
}
