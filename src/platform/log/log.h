#pragma once

// The engine log: debug, information and error lines, one switch that silences everything, a
// level below which lines stay off the console, and listeners that see every line that is let
// through the switch, each with its level.

#include <functional>
#include <optional>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Error };

using LogListener = std::function<void(LogLevel, std::string_view message)>;

class Log {
public:
    // Lines for the developer, not the player: off the console unless the level is Debug.
    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Error(std::string_view message);

    // Off drops every later line, information and error alike.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();

    // The lowest level written to the console; Info unless set.
    static void SetLevel(LogLevel level);
    static LogLevel Level();
    // "debug", "info" or "error"; none for any other word.
    static std::optional<LogLevel> LevelNamed(std::string_view name);

    // Lines go to stderr unless the console is off (tests and the automation runner keep
    // stdout for their own output either way).
    static void SetConsole(bool on);

    static int AddListener(LogListener listener);
    static void RemoveListener(int id);
};

} // namespace engine
