#pragma once

// The engine log: information and error lines, one switch that silences everything, and
// listeners that see every line that is let through.

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Error };

using LogListener = std::function<void(LogLevel, std::string_view message)>;

class Log {
public:
    static void Info(std::string_view message);
    static void Error(std::string_view message);

    // Off drops every later line, information and error alike.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // Lines go to stderr unless the console is off (tests and the automation runner keep
    // stdout for their own output either way).
    static void SetConsole(bool on);

    static int AddListener(LogListener listener);
    static void RemoveListener(int id);
};

} // namespace engine
