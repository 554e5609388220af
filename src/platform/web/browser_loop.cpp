#include "platform/web/browser_loop.h"

#include <emscripten.h>

namespace engine {
namespace {

EM_JS(void, NotifyFirstFrame, (), {
    if (Module['onFirstFrame'])
        Module['onFirstFrame']();
});

EM_JS(void, NotifyEnded, (), {
    if (Module['onEnded'])
        Module['onEnded']();
});

struct Loop {
    std::function<bool()> frame;
    bool drawn = false;
};

void Tick(void* argument) {
    Loop& loop = *static_cast<Loop*>(argument);
    const bool goOn = loop.frame();
    if (!loop.drawn) {
        loop.drawn = true;
        NotifyFirstFrame();
    }
    if (!goOn) {
        emscripten_cancel_main_loop();
        NotifyEnded();
    }
}

} // namespace

void RunBrowserLoop(std::function<bool()> frame) {
    static Loop loop; // the page's for as long as it is open
    loop.frame = std::move(frame);
    // The browser's animation frames pace the loop; simulating an endless loop unwinds main()
    // here without destroying what it made.
    emscripten_set_main_loop_arg(Tick, &loop, 0, true);
    __builtin_unreachable();
}

} // namespace engine
