#pragma once

// The outline the ground collides with: the height profile with its nearly straight runs
// merged into single edges. Fewer edges under a wheel or a hull mean fewer contacts for the
// physics to test and sweep; the drawing keeps every sample.

#include "scenes/terrain/height_profile.h"

#include "platform/core/vec.h"

#include <vector>

namespace scenes {

// Metres: no sample of the profile lies further above or below the outline.
inline constexpr float kOutlineTolerance = 0.018f;

// Left to right, the first and last samples always kept.
std::vector<engine::Vec2> GroundOutline(const HeightProfile& profile,
                                        float tolerance = kOutlineTolerance);

} // namespace scenes
