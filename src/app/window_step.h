#pragma once

// The automation step that gives the screen another shape, to see a layout on other screens:
//   window WIDTH HEIGHT     the window's size in pixels; headless, the size the UI lays out for

#include "app/backends.h"

#include "platform/automation/script_runner.h"

namespace app {

void DefineWindowStep(engine::ScriptRunner& runner, Backends& backends);

} // namespace app
