#include "platform/web/browser_page.h"

#include <SDL.h>
#include <emscripten.h>

namespace engine {
namespace {

EM_JS(void, DownloadFile, (const char* path), {
    var file = UTF8ToString(path);
    var name = file.split('/').pop();
    var type = name.toLowerCase().endsWith('.png') ? 'image/png' : 'application/octet-stream';
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([FS.readFile(file)], {
        type:
            type
    }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(
        function() { URL.revokeObjectURL(link.href); }, 60000);
});

EM_JS(void, OpenTab, (const char* url),
      { window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer'); });

void PushWindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    SDL_PushEvent(&event);
}

void PushEscape(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
    event.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&event);
}

} // namespace

void OfferDownload(const std::filesystem::path& file) {
    DownloadFile(file.c_str());
}

void OpenInNewTab(const std::string& url) {
    OpenTab(url.c_str());
}

} // namespace engine

// The page calls this when the player goes back (the back gesture, or the back button): a
// press and release of Escape, which does in the game what it does on a keyboard.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_back() {
    engine::PushEscape(SDL_KEYDOWN);
    engine::PushEscape(SDL_KEYUP);
}

// The page calls this when the game leaves or comes back to view without the browser telling
// SDL (the phone turned upright and back): the game reacts as to the window's focus.
extern "C" EMSCRIPTEN_KEEPALIVE void engine_web_focus(int focused) {
    engine::PushWindowEvent(focused != 0 ? SDL_WINDOWEVENT_FOCUS_GAINED
                                         : SDL_WINDOWEVENT_FOCUS_LOST);
}
