/*
 * Keeps its own copy of each log line, so a test creates it before the code it checks and then
 * looks lines up by their exact text.
 */
#pragma once

// Collects every line logged while it lives, information and errors alike.

#include "platform/log/log.h"

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

class LogLines {
public:
    LogLines()
        : id_(engine::Log::AddListener(
              [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); })) {}
    ~LogLines() { engine::Log::RemoveListener(id_); }
    // The listener holds this object's address, so a copy would not receive any lines.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Has(std::string_view line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }

private:
    std::vector<std::string> lines_;
    int id_;
};

} // namespace testing_support
