#pragma once

// A disk of its own for one test: a tmpfs of a few hundred kilobytes mounted on a folder,
// filled until only so much is free, or turned read-only. Mounting needs root (the CI run is
// root); elsewhere the test is skipped and says why.

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace testing_support {

class SmallDisk {
public:
    SmallDisk(const std::filesystem::path& folder, size_t bytes) : folder_(folder) {
        std::filesystem::create_directories(folder_);
        const std::string options = "size=" + std::to_string(bytes);
        mounted_ = mount("tmpfs", folder_.c_str(), "tmpfs", 0, options.c_str()) == 0;
        problem_ = mounted_ ? "" : std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) {
            umount2(folder_.c_str(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    static bool CanMount() { return geteuid() == 0; }
    static constexpr const char* kSkipReason =
        "mounting a small disk needs root; run as root to test it";

    bool mounted() const { return mounted_; }
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& folder() const { return folder_; }

    size_t FreeBytes() const {
        struct statvfs disk {};
        statvfs(folder_.c_str(), &disk);
        return static_cast<size_t>(disk.f_bavail) * disk.f_frsize;
    }
    // Writes a filler file until only `bytes` are free.
    void FillUntilFree(size_t bytes) {
        const size_t free = FreeBytes();
        if (free > bytes) {
            std::ofstream(folder_ / "filler", std::ios::binary) << std::string(free - bytes, '\0');
        }
    }
    bool MakeReadOnly() {
        return mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    std::filesystem::path folder_;
    bool mounted_ = false;
    std::string problem_;
};

} // namespace testing_support

// Skips the test where it cannot mount, fails it where mounting should work and does not.
#define VELMORA_NEED_SMALL_DISK(disk)                                                              \
    do {                                                                                           \
        if (!testing_support::SmallDisk::CanMount()) {                                             \
            GTEST_SKIP() << testing_support::SmallDisk::kSkipReason;                               \
        }                                                                                          \
        ASSERT_TRUE((disk).mounted()) << "cannot mount a tmpfs: " << (disk).problem();             \
    } while (false)
