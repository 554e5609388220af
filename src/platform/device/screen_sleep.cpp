#include "platform/device/screen_sleep.h"

#include <SDL.h>

namespace engine {
namespace {

SleepTimeout g_timeout = SleepTimeout::SystemSetting;

} // namespace

void SetSleepTimeout(SleepTimeout timeout) {
    g_timeout = timeout;
    // Both are no-ops until the video subsystem runs, where the window's own choice holds.
    if (timeout == SleepTimeout::NeverSleep) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

SleepTimeout CurrentSleepTimeout() {
    return g_timeout;
}

} // namespace engine
