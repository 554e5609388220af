#pragma once

// Opening a web address in the system browser. Only http and https addresses with a host are
// opened, and never through a shell (SDL execs the desktop's opener directly); anything else
// (file:, javascript:, an empty or malformed address) is refused with a log line. Without a
// window the address is only recorded, so tests can see which link a button would open.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

bool IsWebLink(std::string_view url);
// True when the address was handed to the browser (or recorded).
bool OpenLink(std::string_view url);
// The last address OpenLink accepted; empty before the first.
const std::string& LastOpenedLink();
// The windowed game opens links in the browser; none: links are only recorded.
void SetLinkOpener(std::function<bool(const std::string& url)> opener);
// The system browser, through SDL: false (and a log line) when it cannot be started.
bool OpenInBrowser(const std::string& url);

} // namespace engine
