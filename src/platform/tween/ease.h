#pragma once

// Easing curves: how far along its way a tween is at a share t (0..1) of its duration.

namespace engine {

enum class Ease { Linear, OutQuad };

// What a tween uses unless told otherwise: fast at first, settling gently at the end.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

} // namespace engine
