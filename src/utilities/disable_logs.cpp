/*
 * Sets the global log switch from ShowLogs on waking.
 */
#include "utilities/disable_logs.h"

#include "platform/log/log.h"

void DisableLogs::Awake() {
    engine::Log::SetEnabled(ShowLogs);
}
