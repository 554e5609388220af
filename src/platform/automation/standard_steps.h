#pragma once

// The engine's own automation steps:
//   scene NAME                     load a scene and wait until it is active
//   wait SECONDS                   game time
//   frames N
//   realwait SECONDS
//   key down KEY | key up KEY
//   axis Horizontal VALUE          -1 to 1
//   timescale VALUE
//   set pref KEY int|float|string VALUE
//   set object NAME|tag:TAG x|y|rotation VALUE   a teleport: the object's body, and the bodies
//                                             its joints hold, move with it and land at rest
//   print pref KEY int|float|string          -> KEY = VALUE
//   print object NAME|tag:TAG FIELD           -> NAME.FIELD = VALUE (x y rotation active tag layer)
//   print scene                               -> scene = NAME
//   print time                                -> time = SECONDS

#include <string>

namespace engine {

class Engine;
class Input;
class ScriptRunner;
class Settings;

void DefineStandardSteps(ScriptRunner& runner, Engine& engine, Settings& settings, Input& input);

// Numbers as the runner prints them: at most four decimals, no trailing zeros.
std::string FormatNumber(double value);

} // namespace engine
