/*
 * Checks web addresses and passes the accepted ones to an installed opener. OpenLink runs
 * IsWebLink first, then records the address, then calls the opener, so the record holds accepted
 * addresses only. OpenInBrowser does the actual opening and fits the opener's signature, but does
 * no check of its own.
 */
#include "platform/device/open_link.h"

#include "platform/log/log.h"
#if defined(__EMSCRIPTEN__)
#include "platform/web/browser_page.h"
#endif

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

namespace engine {
namespace {

std::string g_lastLink;
std::function<bool(const std::string&)> g_opener;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
               return std::tolower(static_cast<unsigned char>(t)) == p;
           });
}

// Printable ASCII only: no spaces, no control characters, nothing an opener could misread.
bool Printable(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// Shown in the log as it stands, but with anything unprintable masked.
std::string Masked(std::string_view url) {
    std::string shown(url);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c >= 0x7f; }, '?');
    return shown;
}

} // namespace

bool IsWebLink(std::string_view url) {
    std::string_view rest;
    if (StartsWithNoCase(url, "https://")) {
        rest = url.substr(8);
    } else if (StartsWithNoCase(url, "http://")) {
        rest = url.substr(7);
    } else {
        return false;
    }
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return Printable(url) && !host.empty() && host.front() != '@';
}

bool OpenLink(std::string_view url) {
    if (!IsWebLink(url)) {
        Log::Error("Refused to open the link \"" + Masked(url) +
                   "\": only http and https addresses are opened.");
        return false;
    }
    // Recorded before the opener runs, so the address stays the last link even when the opener
    // returns false.
    g_lastLink = std::string(url);
    return g_opener ? g_opener(g_lastLink) : true;
}

const std::string& LastOpenedLink() {
    return g_lastLink;
}

void SetLinkOpener(std::function<bool(const std::string&)> opener) {
    g_opener = std::move(opener);
}

bool OpenInBrowser(const std::string& url) {
#if defined(__EMSCRIPTEN__)
    OpenInNewTab(url); // the page's own tab stays on the game
    return true;
#endif
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("Could not open the link \"" + url + "\": " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace engine
