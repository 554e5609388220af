/*
 * Counts every shake request and passes it to one replaceable handler, if set.
 */
#include "platform/render/screen_shake.h"

#include <utility>

namespace engine {
namespace {
int g_shakes = 0;
std::function<void()> g_handler;
} // namespace

void ShakeScreen() {
    ++g_shakes;
    // Calling an empty std::function would throw.
    if (g_handler) {
        g_handler();
    }
}

int ScreenShakeCount() {
    return g_shakes;
}

void SetScreenShakeHandler(std::function<void()> handler) {
    g_handler = std::move(handler);
}

} // namespace engine
