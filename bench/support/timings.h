#pragma once

// Wall times of single runs of some work (a frame, a write), and the order statistics a budget
// is judged by.

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

namespace bench {

class Timings {
public:
    explicit Timings(size_t capacity) { seconds_.reserve(capacity); }

    // Runs `work` once; returns its wall time in seconds.
    template <typename Work> double Time(Work&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds_.push_back(took.count());
        return took.count();
    }

    // In seconds; `fraction` 0.5 is the median, 1 the longest.
    double Percentile(double fraction) {
        if (seconds_.empty()) {
            return 0;
        }
        const auto rank =
            static_cast<std::ptrdiff_t>(fraction * static_cast<double>(seconds_.size() - 1));
        std::nth_element(seconds_.begin(), seconds_.begin() + rank, seconds_.end());
        return seconds_[static_cast<size_t>(rank)];
    }
    size_t count() const { return seconds_.size(); }

private:
    std::vector<double> seconds_;
};

constexpr double kMillisecondsPerSecond = 1e3;
constexpr double kMicrosecondsPerSecond = 1e6;

} // namespace bench
