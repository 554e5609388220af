#pragma once

// Where the race's touch controls sit, in the canvas units of a screen 720 high (the race
// canvas follows the height, so its width is 720 times the aspect), origin bottom left. A
// layout fits when every control lies inside the screen's safe area below the top row of the
// race screen, keeps a thumb's size and overlaps no other control. The player's layout is
// stored per screen aspect.

#include "platform/core/vec.h"
#include "platform/settings/settings.h"
#include "platform/ui/rect_transform.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace touch_layout {

inline constexpr float kHeight = 720;
inline constexpr float kSafeInset = 24; // rounded corners, notches and bezel grips
inline constexpr float kTopOfControls = 340;
inline constexpr float kSmallest = 88;
inline constexpr float kLargest = 320;

// The controls a layout places, in the order of `Layout::rects`.
inline constexpr int kCount = 4;
std::string_view NameOf(int control);

struct Layout {
    std::array<engine::UiRect, kCount> rects;
};

// The part of the canvas the controls may use.
engine::UiRect Area(float width);
// Pedals in the corners, jump beside the brake for the thumb that is not on the gas, the
// horn beside the gas.
Layout Default(float width);
Layout Mirrored(const Layout& layout, float width);
bool Fits(const Layout& layout, float width);
bool Overlap(const engine::UiRect& a, const engine::UiRect& b);
// Whether `rect` in the place of `control` overlaps none of the layout's other controls.
bool ClearOfOthers(const Layout& layout, int control, const engine::UiRect& rect);
// `rect` moved (and sized) as far into the area as it goes.
engine::UiRect KeptInside(engine::UiRect rect, float width);

std::string Encode(const Layout& layout);
std::optional<Layout> Decode(std::string_view text);

// The aspect of `screen` in hundredths, as the layout's key counts it.
int32_t AspectOf(engine::Vec2 screen);
float WidthFor(engine::Vec2 screen);

// The stored layout for the screen if it fits there, else the default.
Layout Load(const engine::Settings& settings, engine::Vec2 screen);
void Store(engine::Settings& settings, engine::Vec2 screen, const Layout& layout);

} // namespace touch_layout
