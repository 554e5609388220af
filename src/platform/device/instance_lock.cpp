/*
 * Takes an exclusive lock on a file in the constructor, without waiting, and gives it up by
 * closing the descriptor in the destructor.
 */
#include "platform/device/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& file) {
    constexpr mode_t kReadWriteByOwner = 0644;
    // A flock lasts while any copy of the descriptor is open, so close-on-exec keeps a started
    // program from holding it on.
    fd_ = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kReadWriteByOwner);
    if (fd_ < 0) {
        fd_ = open(file.c_str(), O_RDONLY | O_CLOEXEC); // a lock needs no write access
    }
    if (fd_ < 0) {
        return;
    }
    if (flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        state_ = State::Held;
    } else if (errno == EWOULDBLOCK) {
        state_ = State::TakenByAnother;
    }
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

} // namespace engine
