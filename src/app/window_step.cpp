/*
 * Gives scripts a step that sets the screen's size. ValidateWindow checks the two words, then the
 * action parses them again and sizes the window or, without one, the area the UI lays out for.
 */
#include "app/window_step.h"

#include "platform/automation/script.h"
#include "platform/ui/ui_system.h"
#include "platform/window/window.h"

#include <optional>
#include <string>
#include <vector>

namespace app {
namespace {

constexpr int kLargest = 8192;

// An empty parse result fails just as 0 or 8193 does; 1 and 8192 both pass.
bool Side(const std::string& word) {
    const std::optional<int> n = engine::ParseInteger(word);
    return n && *n > 0 && *n <= kLargest;
}

std::optional<std::string> ValidateWindow(const std::vector<std::string>& w) {
    if (w.size() != 2 || !Side(w[0]) || !Side(w[1])) {
        return "expects: window WIDTH HEIGHT (1 to " + std::to_string(kLargest) + " pixels)";
    }
    return std::nullopt;
}

} // namespace

void DefineWindowStep(engine::ScriptRunner& runner, Backends& backends) {
    runner.Define("window", {ValidateWindow, [&backends](const engine::ScriptStep& step) {
                                 // Both results are dereferenced unchecked, which holds only for
                                 // words that ValidateWindow accepted. `backends` is captured by
                                 // reference and must outlive the step's use.
                                 const int width = *engine::ParseInteger(step.words[0]);
                                 const int height = *engine::ParseInteger(step.words[1]);
                                 if (engine::Window* window = backends.window()) {
                                     window->SetSize(width, height);
                                 } else {
                                     backends.ui().SetScreenSize(
                                         {static_cast<float>(width), static_cast<float>(height)});
                                 }
                                 return engine::StepOutcome::Done();
                             }});
}

} // namespace app
