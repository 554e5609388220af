#pragma once

// The things the player's car collects or kicks: coins (100 unless told otherwise), fuel
// coins, fruit and kickable props.

#include "track/score_type.h"

#include "platform/audio/audio_source.h"
#include "platform/core/resources.h"
#include "platform/core/scene_object.h"

#include <cstdint>

namespace scenes::items {

inline constexpr int32_t kCoinScore = 100;

inline constexpr float kPropStand = 0.4f;

void BuildCoin(engine::SceneObject& root, int32_t score = kCoinScore,
               ScoreType type = ScoreType::Coin);
// The fruit is gone the moment it is picked, so its sound plays from a source that stays.
void BuildFruit(engine::SceneObject& root, unsigned variant, engine::AudioSource& sound);
// The source fruit sounds play from, on an object of its own under `parent`.
engine::AudioSource& FruitSound(engine::SceneObject& parent);
void BuildProp(engine::SceneObject& root);

engine::Template CoinTemplate();
engine::Template FuelCoinTemplate();
// A fruit with its sound source beside it, under one root.
engine::Template FruitTemplate();
engine::Template PropTemplate();

} // namespace scenes::items
