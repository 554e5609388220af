#pragma once

// Building blocks of the game's screens: anchored rectangles, panels, labels and buttons whose
// clicks call an operation of a component held by handle.

#include "platform/audio/audio_source.h"
#include "platform/core/ref.h"
#include "platform/core/scene_object.h"
#include "platform/render/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <memory>
#include <string>

namespace scenes::ui {

inline constexpr engine::Vec2 kTopLeft{0, 1}, kTopRight{1, 1}, kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0, 0}, kBottomRight{1, 0}, kLeft{0, 0.5f};
inline constexpr engine::Vec2 kBottom{0.5f, 0}, kRight{1, 0.5f};

// The height of the banner's strip across the top of the screen, in canvas units. Every menu
// keeps this band free: the banner is drawn above everything and would hide what lies there.
float BannerBand();

engine::SceneObject& Place(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                           engine::Vec2 position, engine::Vec2 size);
engine::SceneObject& Fill(engine::SceneObject& parent, std::string name);
engine::Image& Panel(engine::SceneObject& o, engine::Color color, float radius);
engine::Text& Label(engine::SceneObject& o, std::string text, float size, bool bold = true);
engine::Button& IconButton(engine::SceneObject& o, std::shared_ptr<const engine::Sprite> icon);
// A rounded panel with a caption; a caption size of 0 follows the button's height.
engine::Button& TextButton(engine::SceneObject& o, engine::Color color, std::string caption,
                           float captionSize = 0);
// A see-through layer over the whole canvas that catches every touch below a dialog.
engine::SceneObject& Cover(engine::SceneObject& parent, std::string name);
// The rounded box of a dialog or menu, centred on `parent`.
engine::SceneObject& Box(engine::SceneObject& parent, engine::Vec2 size);
// A pill with the coin icon and a balance; returns the balance's label.
engine::Text& CoinBalance(engine::SceneObject& parent, std::string name, engine::Vec2 anchor,
                          engine::Vec2 position, engine::Vec2 size);
// The button plays `clip` each time it is clicked.
void ClickSound(engine::Button& button, std::shared_ptr<const engine::AudioClip> clip);
// A click shows or hides `target`.
void Shows(engine::Button& button, engine::SceneObject& target, bool shown);

// Each time `event` fires, `op` runs on `target` while it exists; what the event carries (a
// toggle's state, a slider's value) `op` reads from its own fields.
template <class C, class... Args>
void Call(engine::Event<Args...>& event, C& target, void (C::*op)()) {
    event.AddListener([ref = engine::Ref<C>(target), op](Args...) {
        if (ref) {
            (ref.get()->*op)();
        }
    });
}
template <class C> void OnClick(engine::Button& button, C& target, void (C::*op)()) {
    Call(button.onClick, target, op);
}
template <class C> void OnPress(engine::Button& button, C& target, void (C::*op)()) {
    Call(button.onPress, target, op);
}
template <class C> void OnRelease(engine::Button& button, C& target, void (C::*op)()) {
    Call(button.onRelease, target, op);
}

} // namespace scenes::ui
