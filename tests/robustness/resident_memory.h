#pragma once

// The resident memory of this process, as the kernel reports it.

#include <fstream>
#include <string>

namespace testing_support {

// VmRSS of /proc/self/status in kB; 0 when it cannot be read.
inline long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word) {
        if (word == "VmRSS:") {
            long kilobytes = 0;
            status >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

} // namespace testing_support
