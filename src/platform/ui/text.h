#pragma once

// A UI label in DejaVu Sans. The font size is in canvas units, so text scales with the canvas.

#include "platform/ui/graphic.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32;
    bool bold = false;
    TextAlign alignment = TextAlign::Center;
    Color shadowColor{0, 0, 0, 0};  // drawn offset below the text when not transparent
    Color outlineColor{0, 0, 0, 0}; // drawn around the letters when not transparent
};

} // namespace engine
