/*
 * Reads the command line from left to right into an Options value, stopping at the first word it
 * cannot use.
 */
#include "app/options.h"

#include <string_view>

namespace app {

const char* const kUsage =
    "usage: velmora-racing [--headless] [--script FILE] [--scene NAME] [--keyboard-axis]\n"
    "                      [--log-level debug|info|error] [--developer]\n"
    "  --headless       no window, silent, on the simulated clock\n"
    "  --script FILE    run the automation steps in FILE, then exit\n"
    "  --scene NAME     open on scene NAME\n"
    "  --keyboard-axis  the arrow keys and A / D also drive the raw Horizontal axis\n"
    "  --log-level L    the lowest level of the lines written to stderr (default info)\n"
    "  --developer      H on a menu erases every stored key (coins and progress too)\n";

ParsedOptions ParseOptions(int argc, const char* const* argv) {
    ParsedOptions parsed;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Guards each read of argv[i + 1]. The next word is taken as the value whatever it looks
        // like, so `--scene --headless` names a scene "--headless".
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            parsed.options.headless = true;
        } else if (arg == "--script" && hasValue) {
            parsed.options.scriptFile = argv[++i];
        } else if (arg == "--scene" && hasValue) {
            parsed.options.scene = argv[++i];
        } else if (arg == "--keyboard-axis") {
            parsed.options.keyboardAxis = true;
        } else if (arg == "--developer") {
            parsed.options.developer = true;
        } else if (arg == "--log-level" && hasValue && engine::Log::LevelNamed(argv[i + 1])) {
            // The condition has already looked the name up without moving `i`, so the dereference
            // holds. An unknown level falls through to the error below, which then names
            // --log-level.
            parsed.options.logLevel = *engine::Log::LevelNamed(argv[++i]);
        } else if (arg == "--help" || arg == "-h") {
            parsed.help = true;
        } else {
            // Flags read earlier stay set. As main tests help first, `--help --bad` exits with 0
            // but `--bad --help` with 2.
            parsed.error = "unknown or incomplete option \"" + std::string(arg) + "\"";
            return parsed;
        }
    }
    return parsed;
}

} // namespace app
