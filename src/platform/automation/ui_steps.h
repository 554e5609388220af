#pragma once

// Automation steps for the UI and the screen:
//   press NAME         a pointer goes down on the control named NAME and stays down
//   release NAME       that pointer lifts (a click if it is still over the control)
//   tap NAME           down, one frame, up
//   drag NAME DX DY [SECONDS]
//                      down at the centre of the UI object NAME, moved by DX, DY canvas units
//                      (y up) over SECONDS of real time (default 0.2) a step every frame, up
//   locate NAME        prints "NAME.screen = X Y", the control's centre in screen pixels, or
//                      "NAME.screen = none" when no active object has that name
//   screenshot FILE    saves the next drawn frame as PNG (needs a window)
// NAME may hold spaces. Controls are found by their scene object's name and pressed through
// the same routing as a finger at their centre, so a hidden or covered control fails the step.

namespace engine {

class ScreenCapture;
class ScriptRunner;
class UiSystem;

// `capture` none: headless, where `screenshot` fails.
void DefineUiSteps(ScriptRunner& runner, UiSystem& ui, ScreenCapture* capture);

} // namespace engine
