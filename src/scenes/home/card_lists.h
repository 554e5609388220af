#pragma once

// The card lists ("Card_List"): the levels of the current track on cards in a sliding list,
// then the cars; the card in the middle is bought or chosen with a tap, then the upgrade shop
// and the race. One car is unlocked by a video instead of coins.

#include <string_view>

namespace engine {
class Engine;
class Scene;
} // namespace engine

namespace scenes::home {

// The car whose card a watched video unlocks, and the lock's name: the key of the unlock.
inline constexpr int kVideoCar = 5;
inline constexpr std::string_view kVideoLockName = "Video Lock Car 5";

void BuildCardLists(engine::Engine& engine, engine::Scene& scene);

} // namespace scenes::home
