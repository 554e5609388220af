/*
 * Defines the script verbs that work the UI: press, release, tap, drag, locate and screenshot. A
 * control is named by all the words after the verb, joined by single spaces, and for drag by those
 * before the numbers. Pointer steps act through virtual pointers with ids of their own, and a
 * press and its later release meet by using the same name. Tap, drag and screenshot go on over
 * several frames through a wait condition; the others finish in the frame they start.
 */
#include "platform/automation/ui_steps.h"

#include "platform/automation/script_runner.h"
#include "platform/automation/standard_steps.h"
#include "platform/core/engine.h"
#include "platform/device/screen_capture.h"
#include "platform/ui/ui_system.h"

#include <map>
#include <memory>
#include <optional>
#include <ostream>

namespace engine {
namespace {

using Words = std::vector<std::string>;
using Problem = std::optional<std::string>;

// Script pointers sit apart from fingers, the mouse and the keys' pointers.
constexpr PointerId kScriptPointerBase = -2000000;
// One drag runs at a time: the step waits until it lifts.
constexpr PointerId kDragPointer = kScriptPointerBase - 1000000;
constexpr double kDefaultDragSeconds = 0.2;
// Real time on the simulated clock adds up frame by frame, with rounding.
constexpr double kTimeSlack = 1e-6;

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
    // The first name gets -2000000, the next -2000001 and so on; a name seen before keeps its id,
    // as try_emplace then inserts nothing. Ids count down towards kDragPointer, a million further
    // on.
    PointerId For(const std::string& name) {
        const auto it =
            ids_.try_emplace(name, kScriptPointerBase - static_cast<PointerId>(ids_.size()));
        return it.first->second;
    }

private:
    std::map<std::string, PointerId> ids_;
};

// Shared by press and tap. The pointer stays down on success: release lifts it for press, and tap
// lifts it itself.
StepOutcome Press(UiSystem& ui, ScriptPointers& pointers, const std::string& name) {
    ui.Invalidate();
    if (!ui.PressNamed(pointers.For(name), name)) {
        return StepOutcome::Fail("no control named \"" + name + "\" can be pressed");
    }
    return StepOutcome::Done();
}

void DefinePointerSteps(ScriptRunner& runner, UiSystem& ui) {
    // Shared by the three steps below, so "release Jump" finds the pointer that "press Jump" put
    // down. It is a shared_ptr because std::function copies its lambda, and the copies must see
    // one table.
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
                       // Without this a failed press would go on to wait and release a pointer
                       // that pressed nothing.
                       if (pressed.error) {
                           return pressed;
                       }
                       const PointerId id = pointers->For(name);
                       // The runner tests the condition once in the frame of the press, and that
                       // call only sets the flag. The release comes at the next frame's end, so
                       // the game has a frame in which the control is held.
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

struct DragWords {
    std::string name;
    Vec2 by; // canvas units, y up
    double seconds = kDefaultDragSeconds;
};

// NAME DX DY [SECONDS], NAME of one or more words: with three numbers at the end the last is
// SECONDS, so a NAME that ends in a number needs SECONDS.
std::optional<DragWords> ReadDrag(const Words& w, std::string& problem) {
    // Counts from the end: number(1) is the last word. The size tests come first in both
    // conditions below, so the index stays inside w.
    const auto number = [&w](size_t fromEnd) { return ParseNumber(w[w.size() - fromEnd]); };
    // "Slot 3 10 20" ends in three numbers, so it reads as NAME "Slot", DX 3, DY 10, SECONDS 20.
    // To drag "Slot 3" write "Slot 3 10 20 0.2". Four words are needed here, so that one is left
    // for NAME.
    const bool timed = w.size() >= 4 && number(1) && number(2) && number(3);
    const size_t numbers = timed ? 3 : 2;
    if (w.size() < numbers + 1 || !number(numbers) || !number(numbers - 1)) {
        problem = "expects NAME DX DY [SECONDS]";
        return std::nullopt;
    }
    DragWords d;
    d.name = Joined(Words(w.begin(), w.end() - static_cast<std::ptrdiff_t>(numbers)));
    d.by = {static_cast<float>(*number(numbers)), static_cast<float>(*number(numbers - 1))};
    if (timed) {
        d.seconds = *number(1);
    }
    // Drag divides by the seconds, so 0 must not get through.
    if (!(d.seconds > 0)) {
        problem = "SECONDS must be more than 0";
        return std::nullopt;
    }
    return d;
}

// Runs the same parse as the step itself, so what passes here can be unwrapped there without a
// check.
Problem ValidateDrag(const Words& w) {
    std::string problem;
    if (!ReadDrag(w, problem)) {
        return problem;
    }
    return std::nullopt;
}

// Gives the first match in layout order, or null. The pointer leads into the layout's own list, so
// Drag takes the numbers it needs from it and doesn't keep it across frames.
const UiElement* ElementNamed(UiSystem& ui, const std::string& name) {
    for (const UiElement& e : ui.layout().elements()) {
        if (e.object->name == name) {
            return &e;
        }
    }
    return nullptr;
}

// Down at the object's centre, moved a little every frame, up at the end: as a finger would.
StepOutcome Drag(UiSystem& ui, const DragWords& d) {
    ui.Invalidate();
    const UiElement* e = ElementNamed(ui, d.name);
    if (e == nullptr) {
        return StepOutcome::Fail("no UI object named \"" + d.name + "\" is shown");
    }
    const Vec2 from = e->rect.Centre();
    // Turns canvas units into pointer units: scaled by the element, with y flipped because the
    // script counts it upwards. At scale 2, "0 10" becomes (0, -20).
    const Vec2 by{d.by.x * e->scale, -d.by.y * e->scale};
    PointerRouter& pointers = ui.pointers();
    pointers.Down(kDragPointer, from);
    if (pointers.Held(kDragPointer) == nullptr) {
        return StepOutcome::Fail("nothing at the centre of \"" + d.name + "\" can be dragged");
    }
    const Time& time = ui.engine().time();
    const double start = time.realtimeSinceStartup;
    // Capturing time by reference binds to the engine's clock, not to the local name, so it stays
    // valid after Drag returns and shows the new time at each call.
    return StepOutcome::WaitUntil([&ui, &time, from, by, start, seconds = d.seconds](std::string&) {
        // The share of the drag that has passed, not seconds: 0.1 s into a drag of 0.2 s gives
        // 0.5, half of the way. It is 0 on the first call, in the frame of the press.
        const double elapsed = (time.realtimeSinceStartup - start) / seconds;
        const bool done = elapsed >= 1 - kTimeSlack;
        // A late frame can take elapsed past 1, and the slack can end the drag just below it;
        // either way the last move is set to exactly the full distance.
        const Vec2 at = from + by * static_cast<float>(done ? 1.0 : elapsed);
        ui.Invalidate();
        ui.pointers().Move(kDragPointer, at);
        if (!done) {
            return false;
        }
        // Lifted where the last move ended, so the release adds no movement of its own.
        ui.pointers().Up(kDragPointer, at);
        return true;
    });
}

void DefineDragStep(ScriptRunner& runner, UiSystem& ui) {
    runner.Define("drag", {ValidateDrag, [&ui](const ScriptStep& s) {
                               std::string problem;
                               // The line has passed ValidateDrag, so the result holds a value and
                               // problem stays empty.
                               return Drag(ui, *ReadDrag(s.words, problem));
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
                                 // A control that isn't found prints "none" and the step succeeds,
                                 // so whoever reads the output has to check for it.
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
                                     // Tested when the step runs, not when the script loads, so
                                     // the steps before it still run without a window.
                                     if (capture == nullptr) {
                                         return StepOutcome::Fail("screenshot needs a window");
                                     }
                                     capture->Request(Joined(s.words));
                                     return StepOutcome::WaitUntil([capture](std::string& error) {
                                         if (capture->Busy()) {
                                             return false;
                                         }
                                         // Read once the capture is no longer busy. Setting error
                                         // makes the runner fail the step, although true is
                                         // returned.
                                         if (capture->lastError()) {
                                             error = *capture->lastError();
                                         }
                                         return true;
                                     });
                                 }});
}

} // namespace

// capture may be null, and then only the screenshot step fails. ui and a capture that is given
// must outlive the runner's use of these steps.
void DefineUiSteps(ScriptRunner& runner, UiSystem& ui, ScreenCapture* capture) {
    DefinePointerSteps(runner, ui);
    DefineLocateStep(runner, ui);
    DefineDragStep(runner, ui);
    DefineScreenshotStep(runner, capture);
}

} // namespace engine
