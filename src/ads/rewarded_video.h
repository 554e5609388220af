#pragma once

// A rewarded video asked for by a component of a scene: `reward` runs once, when the video
// has been watched to its end and while the asker lives. When nothing is paid (no video
// ready, a video that fails or does not start, one closed early), a toast says why.

#include "platform/core/component.h"

#include <functional>
#include <string_view>

namespace rewarded_video {

inline constexpr std::string_view kOffline = "No, Network Available";
inline constexpr float kLongToastSeconds = 3.5f;

void Show(engine::Component& asker, std::function<void()> reward);
void ToastOffline(engine::Engine& engine);

} // namespace rewarded_video
