/*
 * Sends each line through one shared state under its mutex: first the enabled switch, then the
 * console with its level, then the listeners. The level applies to the console alone, so listeners
 * also get lines below it. The settings calls lock the same mutex, so they may come from any
 * thread.
 */
#include "platform/log/log.h"

#include <array>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct ListenerEntry {
    int id;
    LogListener listener;
};

// Lines may come from worker threads too (the sound maker); a listener may log in turn.
struct LogState {
    // Write calls listeners with the lock held, so a listener that logs or removes itself locks it
    // again on the same thread, which a plain mutex does not allow.
    std::recursive_mutex mutex;
    bool enabled = true;
    bool console = true;
    LogLevel level = LogLevel::Info;
    int nextId = 1;
    std::vector<ListenerEntry> listeners;
};

LogState& State() {
    // Built on first use, so logging during another static's construction finds it ready.
    static LogState state;
    return state;
}

// Indexed by LogLevel, so the order must match the enum; LevelNamed converts the other way.
constexpr std::array<std::string_view, 3> kLevelNames{"debug", "info", "error"};

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.enabled) {
        return;
    }
    if (state.console && level >= state.level) {
        const std::string_view name = kLevelNames[static_cast<size_t>(level)];
        // The explicit lengths are needed because a string_view need not end in a null character.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    // A listener may remove itself while we notify: walk a copy.
    const std::vector<ListenerEntry> listeners = state.listeners;
    // A listener that logs re-enters Write and is called again for its own line, so it must not
    // log for every line it gets.
    for (const ListenerEntry& entry : listeners) {
        entry.listener(level, message);
    }
}

} // namespace

void Log::Debug(std::string_view message) {
    Write(LogLevel::Debug, message);
}
void Log::Info(std::string_view message) {
    Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}
void Log::SetEnabled(bool enabled) {
    const std::lock_guard lock(State().mutex);
    State().enabled = enabled;
}
bool Log::IsEnabled() {
    const std::lock_guard lock(State().mutex);
    return State().enabled;
}
void Log::SetLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().level = level;
}
LogLevel Log::Level() {
    const std::lock_guard lock(State().mutex);
    return State().level;
}
std::optional<LogLevel> Log::LevelNamed(std::string_view name) {
    for (size_t i = 0; i < kLevelNames.size(); ++i) {
        if (kLevelNames[i] == name) {
            return static_cast<LogLevel>(i);
        }
    }
    return std::nullopt;
}
void Log::SetConsole(bool on) {
    const std::lock_guard lock(State().mutex);
    State().console = on;
}

int Log::AddListener(LogListener listener) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const int id = state.nextId++;
    state.listeners.push_back({id, std::move(listener)});
    return id;
}

// Ids are handed out by a counter, not by position, so removing one listener leaves the others'
// ids valid. An unknown id removes nothing.
void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

} // namespace engine
