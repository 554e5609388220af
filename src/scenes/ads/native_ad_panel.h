#pragma once

// A native-ad card in the game's style: the ad's icon, headline and body over a "Sponsored"
// badge, an "Open" button to the game's store page, and a placeholder while no ad is held.

#include "platform/core/scene_object.h"

namespace scenes {

inline constexpr const char* kNativeAdPanelName = "Native Ad";

engine::SceneObject& BuildNativeAdPanel(engine::SceneObject& parent, engine::Vec2 anchor,
                                        engine::Vec2 position);

} // namespace scenes
