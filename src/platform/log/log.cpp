#include "platform/log/log.h"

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
    std::recursive_mutex mutex;
    bool enabled = true;
    bool console = true;
    int nextId = 1;
    std::vector<ListenerEntry> listeners;
};

LogState& State() {
    static LogState state;
    return state;
}

void Write(LogLevel level, std::string_view message) {
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (!state.enabled) {
        return;
    }
    if (state.console) {
        const char* prefix = level == LogLevel::Error ? "error" : "info";
        std::fprintf(stderr, "[%s] %.*s\n", prefix, static_cast<int>(message.size()),
                     message.data());
    }
    // A listener may remove itself while we notify: walk a copy.
    const std::vector<ListenerEntry> listeners = state.listeners;
    for (const ListenerEntry& entry : listeners) {
        entry.listener(level, message);
    }
}

} // namespace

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

void Log::RemoveListener(int id) {
    const std::lock_guard lock(State().mutex);
    std::erase_if(State().listeners, [id](const ListenerEntry& e) { return e.id == id; });
}

} // namespace engine
