#pragma once

// Whether the screen may dim and lock while the app runs: a game played with the fingers
// resting keeps it awake. Headless, the choice is only kept.

namespace engine {

enum class SleepTimeout { SystemSetting, NeverSleep };

void SetSleepTimeout(SleepTimeout timeout);
SleepTimeout CurrentSleepTimeout();

} // namespace engine
