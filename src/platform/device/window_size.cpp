/*
 * Stores the last requested window height and forwards it to the handler, if one is installed.
 */
#include "platform/device/window_size.h"

#include <utility>

namespace engine {
namespace {
int g_requested = 0;
std::function<void(int)> g_handler;
} // namespace

void RequestWindowHeight(int lines) {
    g_requested = lines;
    if (g_handler) {
        g_handler(lines);
    }
}

int RequestedWindowHeight() {
    return g_requested;
}

// A height requested earlier is not replayed to a new handler.
void SetWindowHeightHandler(std::function<void(int)> handler) {
    g_handler = std::move(handler);
}

} // namespace engine
