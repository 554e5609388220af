#pragma once

// One live copy of a program per data directory: an advisory lock on a file there, held as
// long as the process lives and let go by the system however it ends, a crash or a kill
// included, so no stale lock is ever left to clear by hand.

#include <filesystem>

namespace engine {

class InstanceLock {
public:
    enum class State {
        Held,
        TakenByAnother,
        // The file cannot be opened at all (a read-only disk without it): nothing to guard.
        Unavailable,
    };

    explicit InstanceLock(const std::filesystem::path& file);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    State state() const { return state_; }

private:
    int fd_ = -1;
    State state_ = State::Unavailable;
};

} // namespace engine
