/*
 * Looks the settings store up among the engine's services on each call; callers must handle null.
 */
#include "state/store.h"

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

engine::Settings* StoreOf(engine::Engine& engine) {
    return engine.services().Find<engine::Settings>();
}
