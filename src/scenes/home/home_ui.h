#pragma once

// The building blocks of the home screen's menus: a landscape behind them, a canvas a finger,
// a mouse, the keys and a game pad all work, titles, icon and text buttons of thumb size,
// the wallet, and dialogs over a dimmed screen.

#include "scenes/art/palette.h"
#include "scenes/ui/ui_kit.h"

#include "platform/core/scene.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/text.h"

#include <memory>
#include <string>

namespace scenes::home {

inline constexpr float kThumb = 96; // the side of an icon button, canvas units
inline constexpr float kButtonHeight = 96;
inline constexpr float kGap = 24;
inline constexpr engine::Color kCardColor{18, 22, 30, 215};
inline constexpr engine::Color kDim{0, 0, 0, 170};

// The camera with the sky, sun and hills of the countryside by day behind the menus.
void MenuBackdrop(engine::Scene& scene);
// A menu canvas with focus navigation by keys and pad; `navigator` is set to its navigator.
engine::SceneObject& MenuCanvas(engine::Scene& scene, engine::FocusNavigator*& navigator);

engine::Text& Title(engine::SceneObject& parent, std::string text, engine::Vec2 anchor,
                    engine::Vec2 position, float width);
// A round panel with an icon over it; the object is named as the icon reads.
engine::Button& IconButton(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, std::shared_ptr<const engine::Sprite> icon);
// A panel with its caption; the object is named as the caption reads.
engine::Button& CaptionButton(engine::SceneObject& parent, std::string caption, engine::Vec2 anchor,
                              engine::Vec2 position, engine::Vec2 size, engine::Color color);
// The coin balance with its coin; the label the menus write it to.
engine::Text& WalletLabel(engine::SceneObject& parent, engine::Vec2 anchor, engine::Vec2 position);
// A dialog: the whole screen dimmed (so nothing behind it takes a finger) and a panel in its
// middle; hidden until something opens it. Returns the panel.
engine::SceneObject& Dialog(engine::SceneObject& canvas, std::string name, engine::Vec2 size,
                            engine::SceneObject*& root);
// The shops' not-enough-coins dialog, named `name`: where coins come from, and OK to close it.
struct CoinsDialog {
    engine::SceneObject& root;
    engine::Button& ok;
};
CoinsDialog NotEnoughCoins(engine::SceneObject& canvas, std::string name);
// A full-screen panel, for the menus that take turns on one canvas.
engine::SceneObject& Page(engine::SceneObject& canvas, std::string name);

} // namespace scenes::home
