#pragma once

// The pieces every menu screen is made of: its canvas with the keyboard and pad navigation,
// buttons with the click sound, the title and back button of the top bar, dialogs, a snapping
// list's strip and arrows, progress bars and lock overlays.

#include "scenes/ui/ui_kit.h"

#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_snap.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace scenes::menu {

using Clip = std::shared_ptr<const engine::AudioClip>;

// Every target a thumb presses is at least this tall (and wide) in the 1280×720 canvas: 9 mm
// on a phone whose screen is 58 mm tall in landscape, more on every larger one.
inline constexpr float kTouchSize = 112;
inline constexpr engine::Vec2 kButtonSize{320, kTouchSize};
inline constexpr engine::Vec2 kMainButtonSize{380, 128};
inline constexpr engine::Vec2 kSquareButton{kTouchSize, kTouchSize};
inline constexpr float kCaptionSize = 40;
inline constexpr float kTextSize = 30;

// A canvas with a focus navigator, which starts on `firstFocus` once that is set.
engine::SceneObject& MenuCanvas(engine::Scene& scene, std::string name);
engine::FocusNavigator& Navigator(engine::SceneObject& canvas);
// Escape or pad B closes the first of `dialogs` that is open, or else taps `back` as a finger
// would: not while something covers it (a loading screen).
void GoesBack(engine::SceneObject& canvas, engine::Button& back,
              std::initializer_list<engine::SceneObject*> dialogs);
// A button named `name` that reads `caption` and clicks with `click`.
engine::Button& MenuButton(engine::SceneObject& parent, std::string name, std::string caption,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           engine::Color color, const Clip& click);
// The same, named as it reads.
engine::Button& MenuButton(engine::SceneObject& parent, const std::string& caption,
                           engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size,
                           engine::Color color, const Clip& click);
// A round arrow button, pointing left or right.
engine::Button& ArrowButton(engine::SceneObject& parent, std::string name, bool pointsLeft,
                            engine::Vec2 anchor, engine::Vec2 position, const Clip& click);
// A strip across the whole canvas, `height` tall, that a finger grabs to drag a list.
engine::SceneObject& ListStrip(engine::SceneObject& canvas, std::string name, float y,
                               float height);
// The list goes to the panel that the keys or the pad move the canvas's focus onto.
void FollowsFocus(engine::SceneObject& canvas, engine::ScrollSnap& list);
// The top bar's title, back button and wallet lie in one row under the banner's band.
engine::Text& Title(engine::SceneObject& canvas, std::string text);
engine::Button& BackButton(engine::SceneObject& canvas, const Clip& click);
engine::Text& Wallet(engine::SceneObject& canvas);
// The y, from the canvas's centre, of a block `height` tall that starts just below the top bar.
float BelowTopBar(float height);
// A back button that changes to `scene` (after the button's delay, in the background).
engine::Button& BackTo(engine::SceneObject& canvas, std::string_view scene, const Clip& click);
// A dialog over the whole canvas, hidden; returns its box, whose parent is the dialog.
engine::SceneObject& Dialog(engine::SceneObject& canvas, std::string name, engine::Vec2 size,
                            std::string title, std::initializer_list<const char*> lines);
// A bar that fills from the left; returns the filling image.
engine::Image& ProgressBar(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
// A dimming layer over `parent` with a padlock; named for the item's ownership key.
engine::SceneObject& LockOverlay(engine::SceneObject& parent, std::string name,
                                 engine::Vec2 padlockAt, float padlockSize, float radius);

} // namespace scenes::menu
