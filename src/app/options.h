#pragma once

#include "platform/log/log.h"

#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    std::optional<std::string> scriptFile;
    std::optional<std::string> scene; // open on this scene instead of the start-up scene
    bool keyboardAxis = false;        // developer flag: keys also drive the "Horizontal" axis
    bool developer = false;           // developer flag: the menus' H key erases every stored key
    engine::LogLevel logLevel = engine::LogLevel::Info; // lines below it stay off the console
};

struct ParsedOptions {
    Options options;
    std::optional<std::string> error;
    bool help = false;
};

ParsedOptions ParseOptions(int argc, const char* const* argv);
extern const char* const kUsage;

} // namespace app
