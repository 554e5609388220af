/*
 * Measures steady-clock seconds between Tick calls; the first counts from the clock's
 * construction.
 */
#include "platform/time/clock.h"

namespace engine {

double RealClock::Tick() {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds;
}

} // namespace engine
