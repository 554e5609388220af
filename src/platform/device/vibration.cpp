#include "platform/device/vibration.h"

namespace engine {
namespace {
int g_vibrations = 0;
} // namespace

void Vibrate() {
    ++g_vibrations;
}

int VibrationCount() {
    return g_vibrations;
}

} // namespace engine
