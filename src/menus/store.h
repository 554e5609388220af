#pragma once

// The settings store as the menus reach it; none in a run without one.

#include "platform/core/engine.h"
#include "platform/settings/settings.h"

inline engine::Settings* StoreOf(engine::Engine& engine) {
    return engine.services().Find<engine::Settings>();
}
