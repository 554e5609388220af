/*
 * Counts each vibration request and passes it on to the handler, if one is installed; the count
 * rises before the handler runs.
 */
#include "platform/device/vibration.h"

#include <utility>

namespace engine {
namespace {
int g_vibrations = 0;
std::function<void()> g_handler;
} // namespace

void Vibrate() {
    ++g_vibrations;
    if (g_handler) {
        g_handler();
    }
}

int VibrationCount() {
    return g_vibrations;
}

void SetVibrationHandler(std::function<void()> handler) {
    g_handler = std::move(handler);
}

} // namespace engine
