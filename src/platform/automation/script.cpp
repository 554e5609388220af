/*
 * Turns script text into steps: ParseScript cuts it into lines, SplitWords cuts a line into words,
 * and the validator found under the first word judges the rest. The first bad line ends the parse
 * with its number and a message; steps read before it stay in the result, so a caller must look at
 * error first. ParseNumber and ParseInteger give nothing unless the whole word is a number.
 */
#include "platform/automation/script.h"

#if defined(__EMSCRIPTEN__)
#include "platform/web/libcxx13.h"
#endif

#include <charconv>
#include <cmath>

namespace engine {

std::vector<std::string> SplitWords(std::string_view line) {
    if (const size_t hash = line.find('#'); hash != std::string_view::npos) {
        line = line.substr(0, hash);
    }
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            ++i;
        }
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::optional<double> ParseNumber(std::string_view word) {
    double value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars stops at the first character it can't use, so the end test turns down "12px"; it
    // also reads "inf" and "nan", which isfinite turns down.
    if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInteger(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || end != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

ParsedScript ParseScript(std::string_view text,
                         const std::map<std::string, StepValidator, std::less<>>& validators) {
    ParsedScript parsed;
    int lineNumber = 0;
    size_t position = 0;
    // With <= the text after a last newline is read too, as an empty line; position then becomes
    // size + 1 and ends the loop.
    while (position <= text.size()) {
        const size_t newline = text.find('\n', position);
        const size_t end = newline == std::string_view::npos ? text.size() : newline;
        ++lineNumber;
        std::vector<std::string> words = SplitWords(text.substr(position, end - position));
        position = end + 1;
        if (words.empty()) {
            continue;
        }
        const auto validator = validators.find(words.front());
        if (validator == validators.end()) {
            parsed.error = ScriptError{lineNumber, "unknown step \"" + words.front() + "\""};
            return parsed;
        }
        ScriptStep step{lineNumber, words.front(), {words.begin() + 1, words.end()}};
        if (auto problem = validator->second(step.words)) {
            parsed.error = ScriptError{lineNumber, step.verb + ": " + *problem};
            return parsed;
        }
        parsed.steps.push_back(std::move(step));
    }
    return parsed;
}

} // namespace engine
