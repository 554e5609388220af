/*
 * Registers a log listener on construction, copies each line of level Error, and removes the
 * listener on destruction.
 */
#pragma once

// Collects the error lines logged while it lives.

#include "platform/log/log.h"

#include <string>
#include <vector>

class ErrorLog {
public:
    ErrorLog()
        : id_(engine::Log::AddListener([this](engine::LogLevel level, std::string_view line) {
              if (level == engine::LogLevel::Error) {
                  lines_.emplace_back(line);
              }
          })) {}
    ~ErrorLog() { engine::Log::RemoveListener(id_); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }

private:
    // Declared before id_ so that it exists before the listener that appends to it is registered.
    std::vector<std::string> lines_;
    int id_;
};
