#pragma once

// Untextured triangles drawn straight into the pixels of a 32-bit surface. SDL's software
// renderer blends each translucent triangle through a surface of its own, the size of its
// bounding box, made, filled, blitted and freed per triangle: with smooth edges, thousands of
// thin ones a frame and most of the frame's cost. These follow SDL's own rules (vertices cut
// to whole pixels, pixel centres, the top-left rule, its colour sums and its blend), so a frame
// drawn either way comes out the same, but walk only the pixels each row covers.

#include <SDL.h>

namespace engine {

struct SoftwareTarget {
    Uint32* pixels = nullptr;
    int pitch = 0;   // in pixels
    SDL_Rect clip{}; // pixels outside it are left alone
    bool hasAlpha = false;
};

// The window's own surface, when `renderer` is SDL's software renderer drawing to its window
// in a 32-bit RGB layout at one pixel per unit. Flushes what SDL has queued, so what is drawn
// next goes over it.
bool FindSoftwareTarget(SDL_Renderer* renderer, SoftwareTarget& target);

// `count` indices, three to a triangle, blended as SDL_BLENDMODE_BLEND or written as
// SDL_BLENDMODE_NONE.
void FillTriangles(const SoftwareTarget& target, const SDL_Vertex* vertices, const int* indices,
                   int count, bool blend);

} // namespace engine
