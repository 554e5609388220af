#include "platform/automation/ui_steps.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/device/screen_capture.h"
#include "platform/ui/ui_system.h"

#include <map>
#include <memory>
#include <ostream>

namespace engine {
namespace {

using Words = std::vector<std::string>;
using Problem = std::optional<std::string>;

// Script pointers sit apart from fingers, the mouse and the keys' pointers.
constexpr PointerId kScriptPointerBase = -2000000;

std::string Joined(const Words& w) {
    std::string joined;
    for (size_t i = 0; i < w.size(); ++i) {
        joined += i > 0 ? " " : "";
        joined += w[i];
    }
    return joined;
}

Problem NeedsName(const Words& w) {
    if (w.empty()) {
        return std::string("expects the name of a control");
    }
    return std::nullopt;
}

// One pointer per control name, so several controls can be held at once.
class ScriptPointers {
public:
    PointerId For(const std::string& name) {
        const auto it =
            ids_.try_emplace(name, kScriptPointerBase - static_cast<PointerId>(ids_.size()));
        return it.first->second;
    }

private:
    std::map<std::string, PointerId> ids_;
};

StepOutcome Press(UiSystem& ui, ScriptPointers& pointers, const std::string& name) {
    ui.Invalidate();
    if (!ui.PressNamed(pointers.For(name), name)) {
        return StepOutcome::Fail("no control named \"" + name + "\" can be pressed");
    }
    return StepOutcome::Done();
}

void DefinePointerSteps(ScriptRunner& runner, UiSystem& ui) {
    auto pointers = std::make_shared<ScriptPointers>();
    runner.Define("press", {NeedsName, [&ui, pointers](const ScriptStep& s) {
                                return Press(ui, *pointers, Joined(s.words));
                            }});
    runner.Define("release", {NeedsName, [&ui, pointers](const ScriptStep& s) {
                                  ui.Invalidate();
                                  ui.ReleaseVirtual(pointers->For(Joined(s.words)));
                                  return StepOutcome::Done();
                              }});
    runner.Define("tap",
                  {NeedsName, [&ui, pointers](const ScriptStep& s) {
                       const std::string name = Joined(s.words);
                       StepOutcome pressed = Press(ui, *pointers, name);
                       if (pressed.error) {
                           return pressed;
                       }
                       const PointerId id = pointers->For(name);
                       bool waited = false;
                       return StepOutcome::WaitUntil([&ui, id, waited](std::string&) mutable {
                           if (!waited) {
                               waited = true; // held through one whole frame
                               return false;
                           }
                           ui.Invalidate();
                           ui.ReleaseVirtual(id);
                           return true;
                       });
                   }});
}

// Where a finger would press the control: what a test outside the game (a browser's touch)
// needs to aim at.
void DefineLocateStep(ScriptRunner& runner, UiSystem& ui) {
    runner.Define("locate", {NeedsName, [&runner, &ui](const ScriptStep& s) {
                                 const std::string name = Joined(s.words);
                                 ui.Invalidate();
                                 Vec2 at;
                                 runner.out() << name << ".screen = ";
                                 if (ui.CentreOf(name, at)) {
                                     runner.out()
                                         << FormatNumber(at.x) << " " << FormatNumber(at.y);
                                 } else {
                                     runner.out() << "none";
                                 }
                                 runner.out() << "\n";
                                 return StepOutcome::Done();
                             }});
}

void DefineScreenshotStep(ScriptRunner& runner, ScreenCapture* capture) {
    runner.Define("screenshot", {NeedsName, [capture](const ScriptStep& s) {
                                     if (capture == nullptr) {
                                         return StepOutcome::Fail("screenshot needs a window");
                                     }
                                     capture->Request(Joined(s.words));
                                     return StepOutcome::WaitUntil([capture](std::string& error) {
                                         if (capture->Busy()) {
                                             return false;
                                         }
                                         if (capture->lastError()) {
                                             error = *capture->lastError();
                                         }
                                         return true;
                                     });
                                 }});
}

} // namespace

void DefineUiSteps(ScriptRunner& runner, UiSystem& ui, ScreenCapture* capture) {
    DefinePointerSteps(runner, ui);
    DefineLocateStep(runner, ui);
    DefineScreenshotStep(runner, capture);
}

} // namespace engine
