#pragma once

// The pixel size a label is drawn at: its font size on the screen times the text scale, as
// far as its box holds it (the line's width within the box's width, the font size within its
// height), and never smaller than at scale 1, so a larger scale only ever grows a label.

#include "platform/core/vec.h"

#include <functional>

namespace engine {

class Text;
struct UiElement;

// `measure` gives the width and height in pixels of the label's line at a pixel size.
int TextPixels(const Text& text, const UiElement& element, float textScale,
               const std::function<Vec2(int pixels)>& measure);

} // namespace engine
