/*
 * Records a variable's earlier value each time it is set, and the destructor puts the recorded
 * values back.
 */
#pragma once

// Environment variables set for one test and put back as they were at its end.

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ScopedEnvironment {
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() {
        // Newest first, so a variable set twice ends as it began: unset, then "1", then "2" is
        // undone to "1" and then to unset.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            Put(it->first, it->second);
        }
    }

    // None unsets the variable.
    void Set(const std::string& name, const std::optional<std::string>& value) {
        const char* before = std::getenv(name.c_str());
        // The text is copied before Put, since changing the variable can invalidate the pointer
        // from getenv.
        saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
        Put(name, value);
    }

private:
    static void Put(const std::string& name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(name.c_str());
        }
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

} // namespace testing_support
