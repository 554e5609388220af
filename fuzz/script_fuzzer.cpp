// Feeds arbitrary text to the automation script parser with every step the engine defines:
// it must either accept the script or name a line, and never crash or hang.

#include "temp_store.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

#include <cstdint>
#include <sstream>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::Settings settings(fuzz::TempDirectory() / "script.db");
    engine::Log::SetEnabled(false);
    engine::Engine engine;
    engine::Input input;
    std::ostringstream out;
    std::ostringstream err;
    engine::ScriptRunner runner(engine, out, err);
    engine::DefineStandardSteps(runner, engine, settings, input);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!runner.Load(text, "fuzz.script") && err.str().rfind("fuzz.script:", 0) != 0) {
        __builtin_trap(); // a refused script always names its line
    }
    return 0;
}
