/*
 * Raises the engine's quit flag; repeated calls change nothing and log nothing more.
 */
#include "platform/device/quit.h"

#include "platform/core/engine.h"
#include "platform/log/log.h"

namespace engine {

void Quit(Engine& engine) {
    if (!engine.quitRequested) {
        Log::Info("Quitting.");
        engine.quitRequested = true;
    }
}

} // namespace engine
