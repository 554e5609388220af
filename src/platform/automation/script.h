#pragma once

// Automation scripts: one step per line, words separated by spaces, `#` starts a comment.
// Parsing checks every line against the known steps, so a malformed script stops before it
// runs anything.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScriptStep {
    int line = 0;
    std::string verb;
    std::vector<std::string> words; // the words after the verb
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// Checks the words of one step; returns an error message, or nothing when they are fine.
using StepValidator = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

struct ParsedScript {
    std::vector<ScriptStep> steps;
    std::optional<ScriptError> error;
};

ParsedScript ParseScript(std::string_view text,
                         const std::map<std::string, StepValidator, std::less<>>& validators);

// Splits a line into words on spaces and tabs, dropping a `#` comment.
std::vector<std::string> SplitWords(std::string_view line);

std::optional<double> ParseNumber(std::string_view word);
std::optional<int> ParseInteger(std::string_view word);

} // namespace engine
