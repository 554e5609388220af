/*
 * Supplies the script verbs wait, realwait, frames, timescale, scene, key, axis, set and print,
 * each as a validator paired with a function that runs the step. The validator sees the words when
 * the script is parsed, and the step relies on that later: it indexes words and dereferences
 * parsed numbers without checking again, so a looser validator needs a matching change in its
 * step. Steps that take time return a condition to be checked at the end of each frame, while the
 * others act at once. The lambdas hold references to the engine, settings, input and runner, which
 * must outlive the steps.
 */
#include "platform/automation/standard_steps.h"

#include "platform/automation/script_runner.h"
#include "platform/core/engine.h"
#include "platform/input/input.h"
#include "platform/physics/teleport.h"
#include "platform/settings/settings.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <ostream>

namespace engine {
namespace {

using Words = std::vector<std::string>;
using Problem = std::optional<std::string>;

// A wait that stalls this many frames without game time moving is a script that never ends.
constexpr int kStalledFrameLimit = 60 * 60;
// An object whose own name starts with this cannot be found by name, since FindObject takes the
// rest as a tag.
constexpr std::string_view kTagPrefix = "tag:";
// Beyond this a frame's game time is cut to the engine's frame cap anyway: a larger scale is
// a typo, not a faster game.
constexpr double kLargestTimeScale = 100;

// Runs before a validator reads w[0], so that the word is known to exist. Two words where one is
// wanted give "expects 1 word after it".
Problem Count(const Words& w, size_t n) {
    if (w.size() != n) {
        return "expects " + std::to_string(n) + " word" + (n == 1 ? "" : "s") + " after it";
    }
    return std::nullopt;
}

Problem NonNegativeNumber(const Words& w) {
    if (auto p = Count(w, 1)) {
        return p;
    }
    const auto value = ParseNumber(w[0]);
    if (!value || *value < 0) {
        return "\"" + w[0] + "\" is not a number of 0 or more";
    }
    return std::nullopt;
}

// Zero is allowed and stops game time; a later wait of more than 0 seconds then fails at once in
// WaitGameSeconds.
Problem TimeScale(const Words& w) {
    if (auto p = Count(w, 1)) {
        return p;
    }
    const auto value = ParseNumber(w[0]);
    if (!value || *value < 0 || *value > kLargestTimeScale) {
        return "\"" + w[0] + "\" is not a time scale from 0 to " + FormatNumber(kLargestTimeScale);
    }
    return std::nullopt;
}

bool IsKind(const std::string& word) {
    return word == "int" || word == "float" || word == "string";
}

Problem PrefValue(const std::string& kind, const std::string& value) {
    if (kind == "int" && !ParseInteger(value)) {
        return "\"" + value + "\" is not a 32-bit integer";
    }
    if (kind == "float") {
        const auto number = ParseNumber(value);
        if (!number) {
            return "\"" + value + "\" is not a number";
        }
        // WritePref narrows the number to a float, and converting a double outside the float range
        // is undefined. 1e39 is refused here for that reason.
        if (std::fabs(*number) > std::numeric_limits<float>::max()) {
            return "\"" + value + "\" is beyond the range of a 32-bit float";
        }
    }
    return std::nullopt;
}

// The fields that PlaceObject can write, fewer than those print can read.
bool IsPlaceField(const std::string& field) {
    return field == "x" || field == "y" || field == "rotation";
}

// Field and value are counted from the end because a name may be several words. In "set object Red
// Door x 3" the field is the fourth word after the verb, the value the fifth, and what lies
// between "object" and the field is the name. The size check comes first, so that the index from
// the end stays in range.
Problem ValidateSetObject(const Words& w) {
    if (w.size() < 4 || !IsPlaceField(w[w.size() - 2])) {
        return std::string("expects: set object NAME|tag:TAG x|y|rotation VALUE");
    }
    if (!ParseNumber(w.back())) {
        return "\"" + w.back() + "\" is not a number";
    }
    return std::nullopt;
}

Problem ValidateSet(const Words& w) {
    if (!w.empty() && w[0] == "object") {
        return ValidateSetObject(w);
    }
    if (w.size() < 4 || w[0] != "pref" || !IsKind(w[2])) {
        return std::string("expects: set pref KEY int|float|string VALUE");
    }
    // A string may run over several words, which WritePref joins again; an int or float must be
    // the single word that PrefValue checks.
    if (w[2] != "string" && w.size() != 4) {
        return std::string("a number is one word");
    }
    return PrefValue(w[2], w[3]);
}

// FormatField prints the layer for a field it does not test for, so a name added here needs a
// branch there too.
bool IsObjectField(const std::string& field) {
    for (const char* known : {"x", "y", "rotation", "active", "tag", "layer"}) {
        if (field == known) {
            return true;
        }
    }
    return false;
}

Problem ValidatePrint(const Words& w) {
    if (w.size() == 1 && (w[0] == "scene" || w[0] == "time")) {
        return std::nullopt;
    }
    if (w.size() == 3 && w[0] == "pref" && IsKind(w[2])) {
        return std::nullopt;
    }
    // An object name may be several words, so only the last word is checked as a field. A pref key
    // is one word, which is why that form above wants exactly three.
    if (w.size() >= 3 && w[0] == "object") {
        if (!IsObjectField(w.back())) {
            return "unknown field \"" + w.back() + "\" (x y rotation active tag layer)";
        }
        return std::nullopt;
    }
    return std::string("expects: print scene | time | pref KEY KIND | object NAME FIELD");
}

Problem ValidateKey(const Words& w) {
    if (w.size() != 2 || (w[0] != "down" && w[0] != "up")) {
        return std::string("expects: key down|up KEY");
    }
    if (!KeyFromName(w[1])) {
        return "unknown key \"" + w[1] + "\"";
    }
    return std::nullopt;
}

Problem ValidateAxis(const Words& w) {
    if (w.size() != 2 || !Input::IsAxis(w[0])) {
        return std::string("expects: axis Horizontal VALUE");
    }
    const auto value = ParseNumber(w[1]);
    if (!value || *value < -1 || *value > 1) {
        return "\"" + w[1] + "\" is not a number from -1 to 1";
    }
    return std::nullopt;
}

// Puts one space between words whatever stood there in the script, since the split into words has
// already dropped runs of spaces and tabs. A start at or past the end gives an empty string.
std::string JoinFrom(const Words& w, size_t first) {
    std::string joined;
    for (size_t i = first; i < w.size(); ++i) {
        joined += (i > first ? " " : "") + w[i];
    }
    return joined;
}

std::string FormatField(const SceneObject& o, const std::string& field) {
    if (field == "x") {
        return FormatNumber(o.Position().x);
    }
    if (field == "y") {
        return FormatNumber(o.Position().y);
    }
    if (field == "rotation") {
        return FormatNumber(o.Rotation());
    }
    if (field == "active") {
        // Reports the state in the hierarchy, not a flag of the object alone.
        return o.activeInHierarchy() ? "true" : "false";
    }
    if (field == "tag") {
        return o.tag;
    }
    return std::to_string(o.layer);
}

// Null when nothing matches, which both callers handle. If several objects share the name or tag,
// the choice is left to FindAny.
SceneObject* FindObject(Engine& engine, const std::string& who) {
    if (who.starts_with(kTagPrefix)) {
        const std::string tag = who.substr(kTagPrefix.size());
        return engine.FindAny([&](SceneObject& o) { return o.tag == tag; });
    }
    return engine.FindAny([&](SceneObject& o) { return o.name == who; });
}

StepOutcome PrintObject(Engine& engine, std::ostream& out, const Words& w) {
    const std::string field = w.back();
    // Drops the leading "object" and the trailing field: "object Red Door x" leaves "Red Door",
    // printed as "Red Door.x = 3".
    const std::string who = JoinFrom({w.begin() + 1, w.end() - 1}, 0);
    SceneObject* found = FindObject(engine, who);
    // A missing object prints "none" and the script goes on, so a script can show that something
    // is gone. PlaceObject fails the step instead.
    out << who << "." << field << " = " << (found ? FormatField(*found, field) : "none") << "\n";
    return StepOutcome::Done();
}

std::string ReadPref(const Settings& settings, const std::string& key, const std::string& kind) {
    if (kind == "int") {
        return std::to_string(settings.GetInt(key));
    }
    if (kind == "float") {
        return FormatNumber(settings.GetFloat(key));
    }
    return settings.GetString(key);
}

// A teleport: the object's body (and what its joints hold) lands at rest.
StepOutcome PlaceObject(Engine& engine, const Words& w) {
    const std::string who = JoinFrom({w.begin() + 1, w.end() - 2}, 0);
    SceneObject* found = FindObject(engine, who);
    if (found == nullptr) {
        return StepOutcome::Fail("there is no object \"" + who + "\"");
    }
    const std::string& field = w[w.size() - 2];
    const float value = static_cast<float>(*ParseNumber(w.back()));
    // Teleport takes a whole pose, so the two values the script did not name are carried over from
    // where the object is now.
    Vec2 position = found->Position().xy();
    float rotation = found->Rotation();
    if (field == "x") {
        position.x = value;
    } else if (field == "y") {
        position.y = value;
    } else {
        rotation = value;
    }
    Teleport(*found, position, rotation);
    return StepOutcome::Done();
}

void WritePref(Settings& settings, const Words& w) {
    const std::string& key = w[1];
    if (w[2] == "int") {
        settings.SetInt(key, *ParseInteger(w[3]));
    } else if (w[2] == "float") {
        settings.SetFloat(key, static_cast<float>(*ParseNumber(w[3])));
    } else {
        // Joins from the fourth word on, so the value keeps the words that ValidateSet let through
        // but did not look at.
        settings.SetString(key, JoinFrom(w, 3));
    }
}

StepOutcome WaitGameSeconds(Engine& engine, double seconds) {
    // With game time already stopped the wait could not end by itself, so it fails now instead of
    // after the stall limit. A wait of 0 seconds is still fine.
    if (engine.time().timeScale == 0 && seconds > 0) {
        return StepOutcome::Fail("game time is stopped (time scale 0); use realwait");
    }
    // The small slack absorbs rounding in summed frame times: ten frames of 0.1 s add up to just
    // under 1, and without it "wait 1" could take one frame more.
    const double until = engine.time().time + seconds - 1e-9;
    int stalledFrames = 0;
    double lastTime = engine.time().time;
    // The counter and the last time are the lambda's own copies, and `mutable` lets them change
    // from one check to the next.
    return StepOutcome::WaitUntil(
        [&engine, until, stalledFrames, lastTime](std::string& error) mutable {
            const double now = engine.time().time;
            // Catches game time that stops during the wait, which the test at the start cannot
            // see. A frame in which time moves resets the count, so only an unbroken run counts:
            // the error comes at the 3601st check in a row without movement.
            stalledFrames = now > lastTime ? 0 : stalledFrames + 1;
            lastTime = now;
            if (stalledFrames > kStalledFrameLimit) {
                error = "game time has not moved for a minute of frames (time scale 0?)";
            }
            return now >= until;
        });
}

void DefineTimeSteps(ScriptRunner& runner, Engine& engine) {
    runner.Define("wait", {NonNegativeNumber, [&engine](const ScriptStep& s) {
                               return WaitGameSeconds(engine, *ParseNumber(s.words[0]));
                           }});
    // Measured in real time, so it also ends while the time scale is 0.
    runner.Define("realwait", {NonNegativeNumber, [&engine](const ScriptStep& s) {
                                   const double until = engine.time().realtimeSinceStartup +
                                                        *ParseNumber(s.words[0]) - 1e-9;
                                   return StepOutcome::WaitUntil([&engine, until](std::string&) {
                                       return engine.time().realtimeSinceStartup >= until;
                                   });
                               }});
    runner.Define("frames",
                  {[](const Words& w) -> Problem {
                       // The count is tested first, so w[0] exists when it is parsed. Zero is
                       // accepted and is over at its first check.
                       if (w.size() != 1 || !ParseInteger(w[0]) || *ParseInteger(w[0]) < 0) {
                           return std::string("expects a whole number of frames");
                       }
                       return std::nullopt;
                   },
                   [&engine](const ScriptStep& s) {
                       // The target is fixed when the step starts: "frames 3" at frame 10 waits
                       // for frame 13.
                       const int64_t until = engine.time().frameCount + *ParseInteger(s.words[0]);
                       return StepOutcome::WaitUntil([&engine, until](std::string&) {
                           return engine.time().frameCount >= until;
                       });
                   }});
    runner.Define("timescale", {TimeScale, [&engine](const ScriptStep& s) {
                                    engine.time().timeScale =
                                        static_cast<float>(*ParseNumber(s.words[0]));
                                    return StepOutcome::Done();
                                }});
}

void DefineSceneStep(ScriptRunner& runner, Engine& engine) {
    runner.Define("scene",
                  {[](const Words& w) { return Count(w, 1); },
                   [&engine](const ScriptStep& s) {
                       // A copy, because the condition below is checked in later frames, after
                       // this function has returned.
                       const std::string name = s.words[0];
                       if (!engine.scenes().LoadScene(name)) {
                           return StepOutcome::Fail("there is no scene named \"" + name + "\"");
                       }
                       // The name alone would not do: when the active scene is loaded again it
                       // matches from the start, before the load is over.
                       return StepOutcome::WaitUntil([&engine, name](std::string&) {
                           return !engine.scenes().IsLoading() &&
                                  engine.scenes().ActiveSceneName() == name;
                       });
                   }});
}

void DefineInputSteps(ScriptRunner& runner, Input& input) {
    runner.Define("key", {ValidateKey, [&input](const ScriptStep& s) {
                              // ValidateKey has refused names that KeyFromName does not know, so
                              // there is a key to dereference.
                              const Key key = *KeyFromName(s.words[1]);
                              if (s.words[0] == "down") {
                                  input.PressKey(key);
                              } else {
                                  input.ReleaseKey(key);
                              }
                              return StepOutcome::Done();
                          }});
    runner.Define("axis", {ValidateAxis, [&input](const ScriptStep& s) {
                               input.SetAxis(s.words[0],
                                             static_cast<float>(*ParseNumber(s.words[1])));
                               return StepOutcome::Done();
                           }});
}

void DefineSettingsAndPrintSteps(ScriptRunner& runner, Engine& engine, Settings& settings) {
    // The first word picks the target, "object" or "pref", as in ValidateSet. Only the object form
    // can fail here, when no such object exists.
    runner.Define("set", {ValidateSet, [&engine, &settings](const ScriptStep& s) {
                              if (s.words[0] == "object") {
                                  return PlaceObject(engine, s.words);
                              }
                              WritePref(settings, s.words);
                              return StepOutcome::Done();
                          }});
    runner.Define("print", {ValidatePrint, [&runner, &engine, &settings](const ScriptStep& s) {
                                std::ostream& out = runner.out();
                                const Words& w = s.words;
                                if (w[0] == "scene") {
                                    out << "scene = " << engine.scenes().ActiveSceneName() << "\n";
                                } else if (w[0] == "time") {
                                    out << "time = " << FormatNumber(engine.time().time) << "\n";
                                } else if (w[0] == "pref") {
                                    out << w[1] << " = " << ReadPref(settings, w[1], w[2]) << "\n";
                                } else {
                                    // Only the object form is left once ValidatePrint has passed
                                    // the words, and PrintObject relies on its at least three
                                    // words.
                                    return PrintObject(engine, out, w);
                                }
                                return StepOutcome::Done();
                            }});
}

} // namespace

// Rounds to four decimals, then trims: 2.5 becomes "2.5000" and then "2.5". The same value thus
// prints the same way in print steps and messages.
std::string FormatNumber(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", value);
    std::string text = buffer;
    // The decimal point stops the loop, so zeros before it stay: "100.0000" is cut to "100." and
    // then to "100".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    // A tiny negative value such as -0.00001 rounds to "-0.0000" and is trimmed to "-0", which is
    // shown as plain 0.
    return text == "-0" ? "0" : text;
}

// Has to run before the runner loads a script, because loading checks the lines against the verbs
// defined so far.
void DefineStandardSteps(ScriptRunner& runner, Engine& engine, Settings& settings, Input& input) {
    DefineTimeSteps(runner, engine);
    DefineSceneStep(runner, engine);
    DefineInputSteps(runner, input);
    DefineSettingsAndPrintSteps(runner, engine, settings);
}

} // namespace engine
